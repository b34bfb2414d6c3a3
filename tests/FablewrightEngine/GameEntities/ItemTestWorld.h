// A small world for item and container tests: one room with the player in it, built by the
// real engine, with every text recorded.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FablewrightEngine/Commands/AllPrepositions.h"
#include "FablewrightEngine/Commands/AllVerbs.h"
#include "FablewrightEngine/Commands/CommandContext.h"
#include "FablewrightEngine/Commands/GameDictionary.h"
#include "FablewrightEngine/Engine.h"
#include "FablewrightEngine/GameContext.h"
#include "FablewrightEngine/GameEntities/Actor.h"
#include "FablewrightEngine/GameEntities/Container.h"
#include "FablewrightEngine/GameEntities/InsideRoom.h"
#include "FablewrightEngine/GameEntities/Item.h"
#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/IGameLib.h"
#include "tests/FablewrightEngine/Fixtures/RecordingScreenService.h"

namespace FablewrightEngine::Testing {

// A minimal game library: its one room, "Hall", is also the start room, so the engine has a place
// to put the player. The max score is 10 and the text hooks return empty or fixed strings.
class ItemTestGame : public IGameLib {
public:
    int MaxScore() const override { return 10; }
    std::string Title() const override { return "Item test"; }
    std::string Version() const override { return "1"; }
    std::string Copyright() const override { return ""; }
    const OrderedMap<std::string, std::string>& HelpTopics() const override { return topics; }
    std::string StartroomName() const override { return "Hall"; }
    // Only the Hall is registered here, and its id must match StartroomName so that
    // PutPlayerInStartLocation can find it.
    void Initialize(GameState& state) override
    {
        auto room = std::make_unique<InsideRoom>("Hall");
        room->ShortDescription = "Hall";
        state.AddRoom(std::move(room));
    }
    std::string Introduction() override { return ""; }
    std::string Epilogue() override { return ""; }

private:
    // The help topics stay empty. HelpTopics returns a reference, so the map is kept as a member
    // rather than built on each call.
    OrderedMap<std::string, std::string> topics;
};

class ItemTestWorld : public ::testing::Test {
protected:
    ItemTestWorld()
    {
        // The game context is a process-wide singleton. Resetting it before the engine is built
        // keeps state from an earlier test out of this one.
        GameContext::Instance().ResetForTests();
        engine = std::make_unique<Engine>(game, screen, nullptr);
        // Placing the player can show room text. Clearing the screen afterwards lets every test
        // start with nothing recorded.
        State().PutPlayerInStartLocation();
        screen.Clear();
    }
    ~ItemTestWorld() override
    {
        // The engine is released first and the shared context cleared after, leaving the singleton
        // empty for the next test.
        engine.reset();
        GameContext::Instance().ResetForTests();
    }

    // These helpers read the singleton, so they work only while the fixture is alive. Hall()
    // dereferences the lookup and relies on the room existing.
    static GameState& State() { return *GameContext::Instance().GameState; }
    static PlayerActor& Player() { return *State().Player; }
    static Room& Hall() { return *State().Find<Room>("Hall"); }

    // A registered object of class T with the given words, placed in `where` (none: nowhere).
    template <class T = Item>
    T& Make(const std::string& id, const std::string& shortDescription, Container* where,
            std::vector<std::string> nouns, std::vector<std::string> adjectives = {})
    {
        // AddItem takes ownership of the new object and registers its nouns and adjectives. It
        // returns the typed pointer, so the reference returned below lives as long as the game
        // state.
        T* object = State().AddItem(std::make_unique<T>(id), nouns, adjectives);
        object->ShortDescription = shortDescription;
        if (where != nullptr) where->AddContent(*object, true);
        return *object;
    }

    // The texts shown while `action` runs.
    std::vector<std::string> Said(const std::function<void()>& action)
    {
        // The screen is cleared first, so only the texts shown by `action` are returned and not
        // those of earlier steps.
        screen.Clear();
        action();
        return screen.Texts();
    }

    // Members are built in declaration order, so game and screen exist before the constructor body
    // creates the engine that uses them.
    ItemTestGame game;
    RecordingScreenService screen;
    std::unique_ptr<Engine> engine;
};

}  // namespace FablewrightEngine::Testing
