// The mansion game on an engine with the real screen service over an in-memory terminal, 80
// columns wide, on a freshly reset context; typed lines give back what the screen shows.
#pragma once

#include <memory>
#include <string>

#include "FablewrightEngine/Engine.h"
#include "FablewrightEngine/GameContext.h"
#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/Services/InMemoryTerminal.h"
#include "FablewrightEngine/Services/StdInOutScreenService.h"
#include "WexleyMansion.Game/Game.h"

namespace WexleyMansion::Game::Testing {

class MansionHarness {
public:
    MansionHarness()
    {
        FablewrightEngine::GameContext::Instance().ResetForTests();
        Terminal.IsInputTerminal = false;
        Terminal.IsOutputTerminal = false;
        Engine = std::make_unique<FablewrightEngine::Engine>(TheGame, Screen, nullptr);
    }
    ~MansionHarness()
    {
        Engine.reset();
        FablewrightEngine::GameContext::Instance().ResetForTests();
    }
    MansionHarness(const MansionHarness&) = delete;
    MansionHarness& operator=(const MansionHarness&) = delete;

    FablewrightEngine::GameState& State() const
    {
        return *FablewrightEngine::GameContext::Instance().GameState;
    }
    // What the screen showed for one typed line, the prompt after it included; colour changes
    // are marked as "<yellow>" and so on.
    std::string Type(const std::string& line)
    {
        Terminal.TakeOutput();
        Engine->ProcessInput(line);
        return Terminal.TakeOutput();
    }
    // What one text looks like on the screen.
    std::string Render(const std::string& text)
    {
        Terminal.TakeOutput();
        Screen.WriteLine(text);
        return Terminal.TakeOutput();
    }

    FablewrightEngine::InMemoryTerminal Terminal;
    FablewrightEngine::StdInOutScreenService Screen{Terminal};
    Game TheGame;
    std::unique_ptr<FablewrightEngine::Engine> Engine;
};

}  // namespace WexleyMansion::Game::Testing
