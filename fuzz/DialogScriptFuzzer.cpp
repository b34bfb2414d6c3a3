// Fuzz target: a dialog script loaded and run as a conversation in the mansion game. The input
// is the script, then a line "%%", the class name of the actor who speaks it (one of the game's
// actors when the world has it, else a plain actor), and the lines the player types.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FablewrightEngine/Dialog/ActorDialog.h"
#include "FablewrightEngine/GameEntities/Actor.h"
#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "FablewrightEngine/Utils/Errors.h"
#include "fuzz/MansionSession.h"

namespace {

namespace FW = FablewrightEngine;

FW::Actor& Speaker(WexleyMansion::Fuzzing::MansionSession& session, const std::string& name)
{
    if (FW::Item* const* found = session.State().AllGameObjects().Find(name)) {
        if (auto* actor = dynamic_cast<FW::Actor*>(*found)) {
            if (actor != session.State().Player) return *actor;
        }
    }
    auto* actor = session.State().AddActor(std::make_unique<FW::Actor>("FuzzActor"), {"stranger"});
    actor->ShortDescription = "stranger";
    return *actor;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    using namespace WexleyMansion::Fuzzing;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t marker = input.find("\n%%\n");
    const std::string_view script = input.substr(0, marker);
    std::vector<std::string> lines;
    if (marker != std::string_view::npos) lines = SplitLines(input.substr(marker + 4));
    const std::string actorName = lines.empty() ? std::string() : lines.front();

    std::unique_ptr<FW::ActorDialog> dialog;
    try {
        dialog = FW::ActorDialog::Load(script);
    } catch (const FW::EngineError&) {
        return 0;  // A malformed script is refused with an error: as designed.
    }

    MansionSession session;
    FW::Actor& actor = Speaker(session, actorName);
    actor.SetDialog(std::move(dialog));
    try {
        session.Engine->StartDialog(actor.Dialog());
        // Whole lines, so that numbers of any length reach the choice.
        for (std::size_t i = 1; i < lines.size() && session.Engine->IsEngineRunning; ++i) {
            session.Type(lines[i]);
        }
    } catch (const FW::EngineError&) {
        // A script that jumps to a section it lacks, runs off its last section or loops is
        // stopped with an error when it gets there: as designed.
    }
    return 0;
}
