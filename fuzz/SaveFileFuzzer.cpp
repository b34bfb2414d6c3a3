// Fuzz target: a saved game read back into the mansion game. The input is the text of the save;
// it is scrambled into a save file, loaded with the load command, and once restored the game is
// played a little, saved and restored again, which must succeed.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/GameStateData.h"
#include "FablewrightEngine/Services/SaveFileService.h"
#include "fuzz/MansionSession.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    WexleyMansion::Fuzzing::ScratchDirectory::KeepArtifactsHere(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    using namespace WexleyMansion::Fuzzing;
    const ScratchDirectory scratch;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream file("fuzzed.sav", std::ios::binary | std::ios::trunc);
        file << FW::SaveFileService::Scramble(text);
    }

    MansionSession session;
    session.Engine->StartNewGame(true);
    const FW::GameState* before = &session.State();
    session.Type("load fuzzed");
    session.Type("yes");
    // A damaged save leaves the game in play as it was.
    if (&session.State() == before) return 0;

    for (const char* line : {"look", "inventory", "score", "wait", "north", "examine all"}) {
        session.Type(line);
    }
    // What was restored saves again, and that save restores.
    session.Engine->RestoreGameState(FW::GameStateData::FromJson(session.State().Save().ToJson()));
    return 0;
}
