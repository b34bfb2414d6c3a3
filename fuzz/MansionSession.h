// The mansion game on a real engine over an in-memory terminal, as the fuzz targets drive it:
// a fresh context for every input, a fixed clock and random seed, and a private scratch directory.
#pragma once

#include <fcntl.h>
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

// While it lives, the working directory is a private scratch directory, emptied first, so that
// the games saved by one input land there and nowhere else and no input sees another's saves.
// The fuzzer's own files are named relative to where it was started, so the guard goes back
// there at its end; the scratch directory is removed at exit.
class ScratchDirectory {
public:
    ScratchDirectory()
    {
        static const std::string directory = MakeDirectory();
        home = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (home < 0 || ::chdir(directory.c_str()) != 0) Fail("cannot enter the scratch directory");
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(".", error)) {
            std::error_code ignored;
            std::filesystem::remove_all(entry.path(), ignored);
        }
    }
    ~ScratchDirectory()
    {
        if (::fchdir(home) != 0) Fail("cannot leave the scratch directory");
        ::close(home);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    // A crash is recorded while the scratch directory is the working directory; unless told
    // otherwise, the fuzzer is to record it where it was started. For LLVMFuzzerInitialize.
    static void KeepArtifactsHere(int* argc, char*** argv)
    {
        for (int i = 1; i < *argc; ++i)
            if (std::string_view((*argv)[i]).starts_with("-artifact_prefix=")) return;
        static std::string prefix = "-artifact_prefix=" + std::filesystem::current_path().string() + "/";
        static std::vector<char*> arguments;
        arguments.assign(*argv, *argv + *argc);
        arguments.push_back(prefix.data());
        arguments.push_back(nullptr);
        *argc = static_cast<int>(arguments.size()) - 1;
        *argv = arguments.data();
    }

private:
    [[noreturn]] static void Fail(const char* what)
    {
        std::perror(what);
        std::abort();
    }
    static std::string MakeDirectory()
    {
        static std::string name =
            (std::filesystem::temp_directory_path() / "wexley-fuzz-XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr) Fail("cannot make the scratch directory");
        std::atexit([] {
            std::error_code error;
            std::filesystem::remove_all(name, error);
        });
        return name;
    }

    int home = -1;
};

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
