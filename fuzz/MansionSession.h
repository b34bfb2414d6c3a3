// The mansion game on a real engine over an in-memory terminal, as the fuzz targets drive it:
// a fresh context for every input, a fixed clock and random seed, and a private scratch directory.
#pragma once

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "FablewrightEngine/Engine.h"
#include "FablewrightEngine/GameContext.h"
#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/Services/InMemoryTerminal.h"
#include "FablewrightEngine/Services/StdInOutScreenService.h"
#include "WexleyMansion.Game/Game.h"

namespace WexleyMansion::Fuzzing {

namespace FW = FablewrightEngine;

// Moves the process into a new directory of its own, removed at exit, so that saved games of
// the fuzzed input land there and nowhere else. Called with the first input, once the fuzzer
// has found its files under the names it was given.
inline void EnterScratchDirectory()
{
    static std::filesystem::path directory;
    if (!directory.empty()) return;
    std::string name = (std::filesystem::temp_directory_path() / "wexley-fuzz-XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr || ::chdir(name.c_str()) != 0) {
        std::perror("cannot make the scratch directory");
        std::abort();
    }
    directory = name;
    std::atexit([] {
        std::error_code error;
        std::filesystem::remove_all(directory, error);
    });
}

// Empties the working directory, so that no input sees the saves of an earlier one.
inline void ClearScratchDirectory()
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(".", error)) {
        std::error_code ignored;
        std::filesystem::remove_all(entry.path(), ignored);
    }
}

// The lines of a text split at LF, as a file of typed lines gives them.
inline std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

class MansionSession {
public:
    MansionSession()
    {
        FW::GameContext& context = FW::GameContext::Instance();
        context.ResetForTests();
        context.Clock = [] {
            return std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 365 * 57);
        };
        context.GameState->Random().seed(20261216);
        Terminal.IsInputTerminal = false;
        Terminal.IsOutputTerminal = false;
        Engine = std::make_unique<FW::Engine>(TheGame, Screen, nullptr);
    }
    ~MansionSession()
    {
        Engine.reset();
        FW::GameContext::Instance().ResetForTests();
    }
    MansionSession(const MansionSession&) = delete;
    MansionSession& operator=(const MansionSession&) = delete;

    FW::GameState& State() const { return *FW::GameContext::Instance().GameState; }

    // One line as typed; the record of the screen is dropped so it cannot grow without bound.
    void Type(const std::string& line)
    {
        Engine->ProcessInput(line);
        Terminal.TakeOutput();
    }

    // The lines as the program reads them: through the screen service, which takes one key
    // during a conversation, until the game stops or the lines run out.
    void Play(std::vector<std::string> lines)
    {
        for (std::string& line : lines) Terminal.Input.push_back(std::move(line));
        while (Engine->IsEngineRunning) {
            const std::optional<std::string> input = Screen.ReadInput();
            if (!input) break;
            Engine->ProcessInput(input);
            Terminal.TakeOutput();
        }
    }

    FW::InMemoryTerminal Terminal;
    FW::StdInOutScreenService Screen{Terminal};
    Game::Game TheGame;
    std::unique_ptr<FW::Engine> Engine;
};

}  // namespace WexleyMansion::Fuzzing
