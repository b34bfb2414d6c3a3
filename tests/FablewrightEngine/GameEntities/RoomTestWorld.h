// A small world of rooms, a dark cellar, doors, a secret passage, keys and two actors, built
// through the engine for the room, dark-room and door tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FablewrightEngine/GameEntities/Actor.h"
#include "FablewrightEngine/GameEntities/Container.h"
#include "FablewrightEngine/GameEntities/DarkRoom.h"
#include "FablewrightEngine/GameEntities/Door.h"
#include "FablewrightEngine/GameEntities/InsideRoom.h"
#include "FablewrightEngine/GameEntities/InsideRoomWithWindow.h"
#include "FablewrightEngine/GameEntities/Key.h"
#include "FablewrightEngine/GameEntities/OutsideRoom.h"
#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "FablewrightEngine/GameEntities/TravelThroughRoom.h"
#include "FablewrightEngine/GameState.h"
#include "tests/FablewrightEngine/Fixtures/EngineHarness.h"

namespace FablewrightEngine::Testing::RoomWorld {

// What a room adds the first time in a play-through that it is entered again.
inline const std::string RevisitHint =
    "{cyan}You have already been in this room, so I will skip describing it again. But if you "
    "think you need the description again, just say {yellow}look{cyan} and I will repeat it "
    "again. Sometimes you might need to use this command to see something new.{}\n\n";

class BrassKey : public Key {
public:
    FW_CLASS(BrassKey)
    BrassKey() : Key(ClassName) { ShortDescription = "brass key"; }
};

class RustyKey : public Key {
public:
    FW_CLASS(RustyKey)
    RustyKey() : Key(ClassName) { ShortDescription = "rusty key"; }
};

// Between the hall and the garden, by a plain and a silent exit on each side.
class OakDoor : public Door {
public:
    FW_CLASS(OakDoor)
    OakDoor() : Door(ClassName)
    {
        ShortDescription = "oak door";
        LongDescription = "A heavy oak door.";
        IsLockable();
        IsClosed();
        IsLocked();
        SetMyKey<BrassKey>();
    }
};

// Only the garden leads to it: nothing lies beyond.
class IronGate : public Door {
public:
    FW_CLASS(IronGate)
    IronGate() : Door(ClassName)
    {
        ShortDescription = "iron gate";
        LongDescription = "A rusty iron gate.";
    }
};

class Hall : public InsideRoom {
public:
    FW_CLASS(Hall)
    Hall() : InsideRoom(ClassName)
    {
        ShortDescription = "Hall";
        LongDescription = "A long hall.";
        Exits.Add(RoomDirections::North, RoomExit("OakDoor"));
        Exits.Add(RoomDirections::West, RoomExit("Library"));
        Exits.Add(RoomDirections::Down, RoomExit("Cellar"));
        Exits.Add(RoomDirections::East, RoomExit("Passage"));
        Exits.Add(RoomDirections::Out, RoomExit("OakDoor", ExitFlags::Silent));
    }
};

class Garden : public OutsideRoom {
public:
    FW_CLASS(Garden)
    Garden() : OutsideRoom(ClassName)
    {
        ShortDescription = "Garden";
        LongDescription = "A walled garden.";
        Exits.Add(RoomDirections::In, RoomExit("OakDoor", ExitFlags::Silent));
        Exits.Add(RoomDirections::South, RoomExit("OakDoor"));
        Exits.Add(RoomDirections::North, RoomExit("IronGate"));
    }
};

class Library : public InsideRoomWithWindow {
public:
    FW_CLASS(Library)
    Library() : InsideRoomWithWindow(ClassName)
    {
        ShortDescription = "Library";
        LongDescription = "Shelves of books.";
        Exits.Add(RoomDirections::East, RoomExit("Hall"));
    }
};

class Cellar : public DarkRoom {
public:
    FW_CLASS(Cellar)
    Cellar() : DarkRoom(ClassName)
    {
        ShortDescription = "Cellar";
        LongDescription = "A damp cellar.";
        DarkDesription = "It is pitch dark.";
        Exits.Add(RoomDirections::Up, RoomExit("Hall"));
        Exits.Add(RoomDirections::East, RoomExit("WineCellar"));
    }
};

class WineCellar : public InsideRoom {
public:
    FW_CLASS(WineCellar)
    WineCellar() : InsideRoom(ClassName)
    {
        ShortDescription = "Wine cellar";
        LongDescription = "Racks of bottles.";
        Exits.Add(RoomDirections::West, RoomExit("Cellar"));
    }
};

// A secret way from the study to the hall, passed straight through.
class Passage : public TravelThroughRoom {
public:
    FW_CLASS(Passage)
    Passage() : TravelThroughRoom(ClassName) { ShortDescription = "passage"; }
};

class Study : public InsideRoom {
public:
    FW_CLASS(Study)
    Study() : InsideRoom(ClassName)
    {
        ShortDescription = "Study";
        LongDescription = "A quiet study.";
        Exits.Add(RoomDirections::West, RoomExit("Passage", ExitFlags::Secret | ExitFlags::Silent));
    }
};

inline Item& AddThing(GameState& state, const std::string& id, const std::string& sdesc,
                      ItemFlags flags = ItemFlags::None)
{
    auto item = std::make_unique<Item>(id);
    item->ShortDescription = sdesc;
    item->Flags = flags;
    return *state.AddItem(std::move(item), {id}, {});
}

inline Container& AddBox(GameState& state, const std::string& id, const std::string& sdesc,
                         ItemFlags flags)
{
    auto box = std::make_unique<Container>(id);
    box->ShortDescription = sdesc;
    box->Flags = flags;
    return *state.AddItem(std::move(box), {id}, {});
}

inline Actor& AddPerson(GameState& state, const std::string& id, const std::string& sdesc)
{
    auto actor = std::make_unique<Actor>(id);
    actor->ShortDescription = sdesc;
    return *state.AddItem(std::move(actor), {id}, {});
}

// The rooms and doors, and a few portable things lying nowhere yet.
inline void Build(GameState& state)
{
    state.AddRoom(std::make_unique<Hall>());
    state.AddRoom(std::make_unique<Garden>());
    state.AddRoom(std::make_unique<Library>());
    state.AddRoom(std::make_unique<Cellar>());
    state.AddRoom(std::make_unique<WineCellar>());
    state.AddRoom(std::make_unique<Passage>());
    state.AddRoom(std::make_unique<Study>());
    state.AddItem(std::make_unique<OakDoor>(), {"door"}, {"oak"});
    state.AddItem(std::make_unique<IronGate>(), {"gate"}, {"iron"});
    state.AddItem(std::make_unique<BrassKey>(), {"key"}, {"brass"});
    state.AddItem(std::make_unique<RustyKey>(), {"key"}, {"rusty"});
    AddThing(state, "lamp", "lamp");
    AddThing(state, "rope", "rope");
    AddThing(state, "oldkey", "old key");
    AddThing(state, "stick", "stick");
    AddThing(state, "statue", "statue", ItemFlags::Fixed | ItemFlags::Silent);
    AddThing(state, "crate", "crate");
    AddThing(state, "stone", "glowing stone", ItemFlags::VisibleInDarkness);
    AddPerson(state, "Maid", "maid");
    AddPerson(state, "Butler", "butler");
    AddPerson(state, "Dog", "dog");
}

// The world above behind a running engine, with the player standing in the library and the
// records of everything shown so far cleared.
class RoomWorldTest : public ::testing::Test {
protected:
    RoomWorldTest() : harness(EngineHarness::Options{.build = Build})
    {
        State().PutPlayerInLocation("Library");
        harness.ClearRecords();
    }

    GameState& State() const { return harness.State(); }
    PlayerActor& Player() const { return *State().Player; }
    template <class T = Item>
    T& Get(const std::string& id) const
    {
        T* object = State().Find<T>(id);
        if (object == nullptr) throw std::logic_error("no such object of that class: " + id);
        return *object;
    }
    template <DeclaresClassId T>
    T& Get() const
    {
        return Get<T>(T::ClassName);
    }
    // The texts shown since the last call, which forgets them.
    std::vector<std::string> Shown()
    {
        std::vector<std::string> texts = harness.Screen.Texts();
        harness.ClearRecords();
        return texts;
    }
    // A new plain room, registered so that it lives as long as the things put into it.
    Room& NewRoom()
    {
        return *State().AddRoom(std::make_unique<Room>("Closet" + std::to_string(++closets)));
    }
    // Moves the player straight into a room, then forgets what that showed.
    void PlacePlayer(Room& room)
    {
        Player().Enter(room, RoomDirections::None);
        harness.ClearRecords();
    }

    EngineHarness harness;
    int closets = 0;
};

}  // namespace FablewrightEngine::Testing::RoomWorld
