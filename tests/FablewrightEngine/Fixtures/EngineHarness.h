// An engine on the fixture game with recording services, on a freshly reset context.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "FablewrightEngine/Engine.h"
#include "FablewrightEngine/GameContext.h"
#include "FablewrightEngine/GameEntities/Room.h"
#include "FablewrightEngine/GameState.h"
#include "tests/FablewrightEngine/Fixtures/FixtureGame.h"
#include "tests/FablewrightEngine/Fixtures/RecordingDebugService.h"
#include "tests/FablewrightEngine/Fixtures/RecordingScreenService.h"

namespace FablewrightEngine::Testing {

// One room, "Foyer", the fixture game's start room.
inline void BuildFoyer(GameState& state)
{
    auto foyer = std::make_unique<Room>("Foyer");
    foyer->ShortDescription = "Foyer";
    foyer->LongDescription = "A grand foyer.";
    state.AddRoom(std::move(foyer));
}

class EngineHarness {
public:
    struct Options {
        bool withDebugLog = true;
        std::function<void(GameState&)> build = BuildFoyer;
        // Changes the game before the engine is built.
        std::function<void(FixtureGame&)> configure = nullptr;
    };

    EngineHarness() : EngineHarness(Options{}) {}
    explicit EngineHarness(Options options)
    {
        GameContext::Instance().ResetForTests();
        Game.Build = std::move(options.build);
        if (options.configure) options.configure(Game);
        Engine = std::make_unique<FablewrightEngine::Engine>(
            Game, Screen, options.withDebugLog ? &Debug : nullptr);
    }
    ~EngineHarness()
    {
        Engine.reset();
        GameContext::Instance().ResetForTests();
    }
    EngineHarness(const EngineHarness&) = delete;
    EngineHarness& operator=(const EngineHarness&) = delete;

    GameState& State() const { return *GameContext::Instance().GameState; }
    void Input(const std::optional<std::string>& input) { Engine->ProcessInput(input); }
    // Forgets what was shown and logged so far.
    void ClearRecords()
    {
        Screen.Clear();
        Debug.Clear();
    }

    FixtureGame Game;
    RecordingScreenService Screen;
    RecordingDebugService Debug;
    std::unique_ptr<FablewrightEngine::Engine> Engine;
};

}  // namespace FablewrightEngine::Testing
