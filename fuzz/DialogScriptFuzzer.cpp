// Fuzz target: a dialog script loaded and run as a conversation on the engine. The input is the
// script, then optionally a line "%%" and the lines the player types: the choices, and once the
// conversation is over, commands (such as talking to the stranger again).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FablewrightEngine/Dialog/ActorDialog.h"
#include "FablewrightEngine/Utils/Errors.h"
#include "fuzz/SmallGame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    namespace FW = FablewrightEngine;
    using namespace WexleyMansion::Fuzzing;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t marker = input.find("\n%%\n");
    const std::string_view script = input.substr(0, marker);
    std::string_view typed = marker == std::string_view::npos ? std::string_view() : input.substr(marker + 4);

    std::unique_ptr<FW::ActorDialog> dialog;
    try {
        dialog = FW::ActorDialog::Load(script);
    } catch (const FW::EngineError&) {
        return 0;  // A malformed script is refused with an error, as it should be.
    }

    SmallSession session;
    FW::Actor& stranger = session.Stranger();
    stranger.SetDialog(std::move(dialog));
    try {
        session.Engine->StartDialog(stranger.Dialog());
        // Whole lines, so that numbers of any length reach the choice.
        while (!typed.empty() && session.Engine->IsEngineRunning) {
            const std::size_t end = typed.find('\n');
            session.Type(std::string(typed.substr(0, end)));
            typed = end == std::string_view::npos ? std::string_view() : typed.substr(end + 1);
        }
    } catch (const FW::EngineError&) {
        // A script that jumps to a section it lacks, runs off its last section or loops is
        // stopped with an error once it gets there, as it should be.
    }
    return 0;
}
