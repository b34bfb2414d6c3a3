// The mansion game on an engine with the real screen service over an in-memory terminal, 80
// columns wide, on a freshly reset context; typed lines give back what the screen shows.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "FablewrightEngine/Engine.h"
#include "FablewrightEngine/GameContext.h"
#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/IGameLib.h"
#include "FablewrightEngine/Services/InMemoryTerminal.h"
#include "FablewrightEngine/Services/StdInOutScreenService.h"
#include "WexleyMansion.Game/Game.h"

namespace WexleyMansion::Game::Testing {

// The screen as the player reads it: the in-memory terminal's colour marks ("<grey>") dropped.
inline std::string WithoutColourMarks(const std::string& shown)
{
    std::string plain;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] == '<') {
            std::size_t end = i + 1;
            while (end < shown.size() && shown[end] >= 'a' && shown[end] <= 'z') ++end;
            if (end < shown.size() && end > i + 1 && shown[end] == '>') {
                i = end;
                continue;
            }
        }
        plain += shown[i];
    }
    return plain;
}

// How much of the mansion the engine builds: all of it, or only the common items, for tests
// that place their own rooms and objects.
enum class World { Whole, CommonItemsOnly };

// The mansion's definition with a world of only the common items.
class CommonItemsOnlyGame final : public FablewrightEngine::IGameLib {
public:
    explicit CommonItemsOnlyGame(Game& game) : game(game) {}

    int MaxScore() const override { return game.MaxScore(); }
    std::string Title() const override { return game.Title(); }
    std::string Version() const override { return game.Version(); }
    std::string Copyright() const override { return game.Copyright(); }
    const FablewrightEngine::OrderedMap<std::string, std::string>& HelpTopics() const override
    {
        return game.HelpTopics();
    }
    std::string StartroomName() const override { return game.StartroomName(); }
    void Initialize(FablewrightEngine::GameState& state) override
    {
        Game::InitializeCommonItems(state);
    }
    std::string Introduction() override { return game.Introduction(); }
    std::string Epilogue() override { return game.Epilogue(); }

private:
    Game& game;
};

class MansionHarness {
public:
    // A clock, when given, is in force before the engine starts the play timer.
    explicit MansionHarness(World world = World::Whole,
                            FablewrightEngine::GameContext::ClockFunction clock = nullptr)
    {
        FablewrightEngine::GameContext::Instance().ResetForTests();
        FablewrightEngine::GameContext::Instance().Clock = std::move(clock);
        Terminal.IsInputTerminal = false;
        Terminal.IsOutputTerminal = false;
        FablewrightEngine::IGameLib& game = world == World::Whole
                                                ? static_cast<FablewrightEngine::IGameLib&>(TheGame)
                                                : commonItemsOnly;
        Engine = std::make_unique<FablewrightEngine::Engine>(game, Screen, nullptr);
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

private:
    CommonItemsOnlyGame commonItemsOnly{TheGame};
};

}  // namespace WexleyMansion::Game::Testing
