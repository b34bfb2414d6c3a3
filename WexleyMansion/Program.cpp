// Start-up, the choice between a saved game and a new one, and the input loop.
#include "WexleyMansion/Program.h"

#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "FablewrightEngine/Engine.h"
#include "FablewrightEngine/IGameLib.h"
#include "FablewrightEngine/Services/FileDebugService.h"
#include "FablewrightEngine/Services/PosixTerminal.h"
#include "FablewrightEngine/Services/StdInOutScreenService.h"
#include "WexleyMansion.Game/Game.h"

namespace WexleyMansion {

namespace {

namespace FW = FablewrightEngine;

// What stopped the program, on one line whatever the error's text holds.
void ReportError(std::ostream& errors, const std::string& what)
{
    std::string line = what;
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    errors << "WexleyMansion stopped on an error: " << line << std::endl;
}

int RunEngine(FW::IGameLib& game, FW::StdInOutScreenService& screen,
              FW::IDebugService* debugService, const std::vector<std::string>& args)
{
    FW::Engine engine(game, screen, debugService);

    if (!args.empty() && FW::Engine::IsSavedGame(args[0]))
        engine.RestoreSavedGame(args[0], false);
    else
        engine.StartNewGame(true);

    while (engine.IsEngineRunning) {
        std::optional<std::string> input = screen.ReadInput();
        // The player can type nothing more: end as if he had quit.
        if (!input) break;
        engine.ProcessInput(input);
    }
    engine.StopGame();
    return 0;
}

}  // namespace

int Program::Main(const std::vector<std::string>& args)
{
    FW::PosixTerminal terminal;
    Game::Game game;
    return Run(game, terminal, args, std::cerr);
}

int Program::Run(FW::IGameLib& game, FW::Terminal& terminal, const std::vector<std::string>& args,
                 std::ostream& errors)
{
    try {
        FW::StdInOutScreenService screen(terminal);
        std::unique_ptr<FW::FileDebugService> debugService;
        // Exactly "debug": the log's name comes from this moment, before the world is built.
        if (!args.empty() && args[0] == "debug")
            debugService = std::make_unique<FW::FileDebugService>();
        return RunEngine(game, screen, debugService.get(), args);
    } catch (const std::exception& error) {
        // What the game showed before the error comes first.
        terminal.Flush();
        ReportError(errors, error.what());
    } catch (...) {
        terminal.Flush();
        ReportError(errors, "an unknown error");
    }
    return 1;
}

}  // namespace WexleyMansion
