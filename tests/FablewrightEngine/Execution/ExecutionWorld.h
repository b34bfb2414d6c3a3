// A small house for the command tests: a hall indoors and a garden outdoors, three keys, a
// lamp, a box and a bag, the sky and the ceiling as common items, and actors that show their
// turns, the butler with a short conversation.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FablewrightEngine/Dialog/ActorDialog.h"
#include "FablewrightEngine/Engine.h"
#include "FablewrightEngine/EngineParseMode.h"
#include "FablewrightEngine/GameContext.h"
#include "FablewrightEngine/GameEntities/Actor.h"
#include "FablewrightEngine/GameEntities/Container.h"
#include "FablewrightEngine/GameEntities/InsideRoom.h"
#include "FablewrightEngine/GameEntities/Item.h"
#include "FablewrightEngine/GameEntities/OutsideRoom.h"
#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/Utils/StringExtensions.h"
#include "tests/FablewrightEngine/Fixtures/EngineHarness.h"

namespace FablewrightEngine::Testing {

// An actor that shows each of its turns, and refuses to be broken like every actor.
class NotingActor final : public Actor {
public:
    FW_CLASS(NotingActor)
    explicit NotingActor(std::string id) : Actor(std::move(id)) {}
    void OnIdle() override
    {
        Say("The " + ShortDescription + " shuffles.");
        if (AfterIdle) AfterIdle();
    }
    // Run after each of its turns.
    std::function<void()> AfterIdle;
};

// An item that shows its timed events and ends the game when pushed.
class NotingItem final : public Item {
public:
    FW_CLASS(NotingItem)
    explicit NotingItem(std::string id) : Item(std::move(id)) {}
    void OnEvent(const std::string& name) override { Say(name + "!"); }
    bool OnPush() override
    {
        GameContext::Instance().Engine->TheEnd();
        return true;
    }
};

// Hall (indoors, the start room; the lamp lies there) north to Garden (outdoors). Everything
// else is registered but placed by the tests.
inline void BuildHouse(GameState& state)
{
    auto hall = std::make_unique<InsideRoom>("Hall");
    hall->ShortDescription = "Hall";
    hall->LongDescription = "A bare hall.";
    hall->Exits.Add(RoomDirections::North, Room::RoomExit("Garden"));
    Room* hallRoom = state.AddRoom(std::move(hall));
    auto garden = std::make_unique<OutsideRoom>("Garden");
    garden->ShortDescription = "Garden";
    garden->LongDescription = "A wild garden.";
    garden->Exits.Add(RoomDirections::South, Room::RoomExit("Hall"));
    state.AddRoom(std::move(garden));

    auto item = [&state](const std::string& id, const std::string& description,
                         std::vector<std::string> nouns, std::vector<std::string> adjectives) {
        Item* made = state.AddItem(std::make_unique<Item>(id), nouns, adjectives);
        made->ShortDescription = description;
        return made;
    };
    auto container = [&state](const std::string& id, const std::string& description,
                              std::vector<std::string> nouns) {
        Container* made = state.AddItem(std::make_unique<Container>(id), nouns, {});
        made->ShortDescription = description;
        made->Flags = ItemFlags::InContainer;
        return made;
    };
    hallRoom->AddContent(*item("Lamp", "lamp", {"lamp"}, {}), true);
    item("BrassKey", "brass key", {"key"}, {"brass"});
    item("IronKey", "iron key", {"key"}, {"iron"});
    item("GoldKey", "gold key", {"key"}, {"gold"});
    item("Chest", "chest", {"chest"}, {});
    Container* box = container("Box", "box", {"box"});
    box->Flags = box->Flags | ItemFlags::Closable;
    box->SetState(ItemState::Closed);
    container("Bag", "bag", {"bag"});

    Item* sky = item("Sky", "sky", {"sky"}, {});
    sky->Flags = ItemFlags::Outside;
    state.MakeCommonItem(sky);
    Item* ceiling = item("Ceiling", "ceiling", {"ceiling"}, {});
    ceiling->Flags = ItemFlags::Inside;
    state.MakeCommonItem(ceiling);

    for (const std::string noun : {"butler", "maid"}) {
        const std::string id = StringExtensions::Capitalize(noun);
        NotingActor* actor = state.AddActor(std::make_unique<NotingActor>(id), {noun, "servant"});
        actor->ShortDescription = noun;
    }
    // One question and a goodbye.
    state.Find<Actor>("Butler")->SetDialog(
        ActorDialog::Load(":start\n"
                          "butler: Yes?\n"
                          "@ Nothing. ->bye\n"
                          ":bye\n"
                          "butler: Very well.\n"
                          "exit\n"));
    NotingItem* parrot = state.AddItem(std::make_unique<NotingItem>("Parrot"), {"parrot"}, {});
    parrot->ShortDescription = "parrot";
}

// The house, started: the player stands in the hall and nothing shown so far is kept.
class HouseTest : public ::testing::Test {
protected:
    HouseTest() : harness(Options()) { Start(); }

    static EngineHarness::Options Options()
    {
        EngineHarness::Options options;
        options.build = BuildHouse;
        options.configure = [](FixtureGame& game) {
            game.StartRoom = "Hall";
            game.Topics.Set("movement", "Type a direction.");
        };
        return options;
    }

    void Start()
    {
        harness.Engine->StartNewGame(false);
        harness.ClearRecords();
    }

    GameState& State() const { return harness.State(); }
    PlayerActor& Player() const { return *State().Player; }
    Item& Object(const std::string& id) const { return *State().FindObject(id); }
    Container& Place(const std::string& id) const
    {
        return *State().Find<FablewrightEngine::Container>(id);
    }
    void Put(const std::string& id, const std::string& where)
    {
        Place(where).AddContent(Object(id), true);
    }
    void Bring(const std::string& actorId, const std::string& roomId)
    {
        State().Find<Actor>(actorId)->Enter(*State().Find<Room>(roomId), RoomDirections::None);
    }

    // What one typed line shows, prompts included; earlier output is forgotten.
    std::vector<std::string> Type(const std::string& line)
    {
        harness.ClearRecords();
        harness.Input(line);
        return harness.Screen.Output();
    }

    EngineHarness harness;
};

}  // namespace FablewrightEngine::Testing
