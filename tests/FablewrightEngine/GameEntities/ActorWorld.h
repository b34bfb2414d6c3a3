// A small house with a butler, a door and a few things, for the tests of actors and the player.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "FablewrightEngine/GameEntities/Actor.h"
#include "FablewrightEngine/GameEntities/Container.h"
#include "FablewrightEngine/GameEntities/Door.h"
#include "FablewrightEngine/GameEntities/InsideRoom.h"
#include "FablewrightEngine/GameEntities/Item.h"
#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "FablewrightEngine/GameEntities/Room.h"
#include "FablewrightEngine/GameEntities/Wearable.h"
#include "FablewrightEngine/GameState.h"
#include "tests/FablewrightEngine/Fixtures/EngineHarness.h"

namespace FablewrightEngine::Testing {

// Hall: north to the kitchen, a secret way west to the library, down to the cellar, east
// through the (open) study door to the study. The butler stands in the hall; the lamp and
// the apple lie there; the coat lies in the kitchen.
inline void BuildActorWorld(GameState& state)
{
    auto room = [&state](const std::string& id, const std::string& name) {
        auto created = std::make_unique<InsideRoom>(id);
        created->ShortDescription = name;
        created->LongDescription = "The " + name + " is quiet.";
        return state.AddRoom(std::move(created));
    };
    Room* hall = room("Hall", "Hall");
    hall->Exits.Add(RoomDirections::North, Room::RoomExit("Kitchen"));
    hall->Exits.Add(RoomDirections::West, Room::RoomExit("Library", ExitFlags::Secret));
    hall->Exits.Add(RoomDirections::Down, Room::RoomExit("Cellar"));
    hall->Exits.Add(RoomDirections::East, Room::RoomExit("StudyDoor"));
    Room* kitchen = room("Kitchen", "Kitchen");
    kitchen->Exits.Add(RoomDirections::South, Room::RoomExit("Hall"));
    room("Library", "Library")->Exits.Add(RoomDirections::East, Room::RoomExit("Hall"));
    room("Cellar", "Cellar")->Exits.Add(RoomDirections::Up, Room::RoomExit("Hall"));
    room("Study", "Study")->Exits.Add(RoomDirections::West, Room::RoomExit("StudyDoor"));

    auto door = std::make_unique<Door>("StudyDoor");
    door->ShortDescription = "study door";
    state.AddItem(std::move(door), {"door"}, {"study"});

    auto butler = std::make_unique<Actor>("Butler");
    butler->ShortDescription = "butler";
    Actor* placed = state.AddItem(std::move(butler), {"butler"}, {});
    placed->Enter(*hall, RoomDirections::None);

    auto item = [&state](std::unique_ptr<Item> created, const std::string& name, Container& where) {
        created->ShortDescription = name;
        Item* registered = state.AddItem(std::move(created), {name}, {});
        where.AddContent(*registered, true);
        return registered;
    };
    item(std::make_unique<Item>("Lamp"), "lamp", *hall);
    item(std::make_unique<Item>("Apple"), "apple", *hall);
    item(std::make_unique<Wearable>("Coat"), "coat", *kitchen);
}

// The engine on that house, the player standing in the hall, and nothing recorded yet.
class ActorWorldHarness : public EngineHarness {
public:
    ActorWorldHarness()
        : EngineHarness(Options{.build = BuildActorWorld,
                                .configure = [](FixtureGame& game) { game.StartRoom = "Hall"; }})
    {
        State().PutPlayerInStartLocation();
        ClearRecords();
    }

    template <class T = Item>
    T& Get(const std::string& id) const
    {
        return *State().Find<T>(id);
    }
    PlayerActor& Player() const { return *State().Player; }
    Actor& Butler() const { return Get<Actor>("Butler"); }
    Room& RoomNamed(const std::string& id) const { return Get<Room>(id); }
};

}  // namespace FablewrightEngine::Testing
