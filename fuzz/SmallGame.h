// A game of one room and one stranger to talk to, on a real engine over an in-memory terminal,
// for fuzz targets that need an engine but not the mansion's world.
#pragma once

#include <memory>
#include <string>

#include "FablewrightEngine/Engine.h"
#include "FablewrightEngine/GameContext.h"
#include "FablewrightEngine/GameEntities/Actor.h"
#include "FablewrightEngine/GameEntities/Room.h"
#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/IGameLib.h"
#include "FablewrightEngine/Services/InMemoryTerminal.h"
#include "FablewrightEngine/Services/StdInOutScreenService.h"
#include "FablewrightEngine/Utils/OrderedMap.h"

namespace WexleyMansion::Fuzzing {

namespace FW = FablewrightEngine;

// Game library for a world of a single room, "Hall", holding one actor, "Stranger". Talking to the
// stranger scores 5, which is half of the 10 that MaxScore reports.
class SmallGame final : public FW::IGameLib {
public:
    // The help table has one topic, stored under the empty key.
    SmallGame() { help.Set("", "Talk to the stranger."); }
    int MaxScore() const override { return 10; }
    std::string Title() const override { return "Small game"; }
    std::string Version() const override { return "1"; }
    std::string Copyright() const override { return "none"; }
    const FW::OrderedMap<std::string, std::string>& HelpTopics() const override { return help; }
    std::string StartroomName() const override { return "Hall"; }
    // The room is added first, so that the pointer AddRoom returns can be the room the stranger
    // enters. The stranger is registered with the word list {"stranger"}.
    void Initialize(FW::GameState& state) override
    {
        auto hall = std::make_unique<FW::Room>("Hall");
        hall->ShortDescription = "Hall";
        hall->LongDescription = "An empty hall.";
        FW::Room* room = state.AddRoom(std::move(hall));
        auto stranger = std::make_unique<FW::Actor>("Stranger");
        stranger->ShortDescription = "stranger";
        stranger->ScoreForTalking = 5;
        state.AddActor(std::move(stranger), {"stranger"})->Enter(*room, FW::RoomDirections::None);
    }
    std::string Introduction() override { return "You are in a hall."; }
    std::string Epilogue() override { return "The end."; }

private:
    FW::OrderedMap<std::string, std::string> help;
};

// Wraps one engine over the in-memory terminal. Members are built in declaration order, so
// Terminal exists before Screen is built from it, and Screen and TheGame exist before Engine takes
// them.
class SmallSession {
public:
    SmallSession()
    {
        // The game context is process-wide, so it is reset before the engine starts and again in
        // the destructor. No state passes between sessions.
        FW::GameContext::Instance().ResetForTests();
        // With both flags false, long output is not paged and never waits for key presses.
        Terminal.IsInputTerminal = false;
        Terminal.IsOutputTerminal = false;
        Engine = std::make_unique<FW::Engine>(TheGame, Screen, nullptr);
        Engine->StartNewGame(true);
    }
    ~SmallSession()
    {
        // The engine is released before the shared context is cleared, so it is gone before the
        // state it used is reset.
        Engine.reset();
        FW::GameContext::Instance().ResetForTests();
    }
    SmallSession(const SmallSession&) = delete;
    SmallSession& operator=(const SmallSession&) = delete;

    // The state is looked up in the context on every call, so after a restore this returns the
    // object that replaced the earlier one.
    FW::GameState& State() const { return *FW::GameContext::Instance().GameState; }
    // Requires that an actor named "Stranger" exists; Initialize adds one.
    FW::Actor& Stranger() const { return *State().Find<FW::Actor>("Stranger"); }

    // One line as typed; the record of the screen is dropped so it cannot grow without bound.
    void Type(const std::string& line)
    {
        Engine->ProcessInput(line);
        // Drops the screen record after each line, so the record does not grow across many typed
        // lines.
        Terminal.TakeOutput();
    }

    FW::InMemoryTerminal Terminal;
    FW::StdInOutScreenService Screen{Terminal};
    SmallGame TheGame;
    std::unique_ptr<FW::Engine> Engine;
};

}  // namespace WexleyMansion::Fuzzing
