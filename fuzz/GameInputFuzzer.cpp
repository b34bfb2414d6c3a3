// Fuzz target: typed lines into a new mansion game, read the way the program reads them, through
// every mode (commands, which-one questions, yes/no questions, conversations, saving and loading).
#include <cstddef>
#include <cstdint>
#include <string_view>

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
    MansionSession session;
    session.Engine->StartNewGame(true);
    // An error escaping the engine would stop the program: a finding.
    session.Play(SplitLines(std::string_view(reinterpret_cast<const char*>(data), size)));
    return 0;
}
