// A small game for engine tests: its texts are fields, and a test gives its world builder.
#pragma once

#include <functional>
#include <string>

#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/IGameLib.h"
#include "FablewrightEngine/Utils/OrderedMap.h"

namespace FablewrightEngine::Testing {

class FixtureGame : public IGameLib {
public:
    FixtureGame() { Topics.Set("", "General help."); }

    int MaxScore() const override { return MaxScoreValue; }
    std::string Title() const override { return TitleText; }
    std::string Version() const override { return VersionText; }
    std::string Copyright() const override { return CopyrightText; }
    const OrderedMap<std::string, std::string>& HelpTopics() const override { return Topics; }
    std::string StartroomName() const override { return StartRoom; }
    void Initialize(GameState& state) override
    {
        ++InitializeCalls;
        if (Build) Build(state);
    }
    std::string Introduction() override { return IntroductionText; }
    std::string Epilogue() override { return EpilogueText; }

    int MaxScoreValue = 74;
    std::string TitleText = "Fixture Manor";
    std::string VersionText = "Version 0.1";
    std::string CopyrightText = "(c) Fixture Authors";
    OrderedMap<std::string, std::string> Topics;
    std::string StartRoom = "Foyer";
    std::string IntroductionText = "#Fixture Manor\n\nYou arrive.";
    std::string EpilogueText = "The end.";
    // Builds the world into the game state; nothing when empty.
    std::function<void(GameState&)> Build;
    int InitializeCalls = 0;
};

}  // namespace FablewrightEngine::Testing
