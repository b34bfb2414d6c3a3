// The doorbell, the front door, the gate, the terrace door and the notes, played through the
// engine on a small front-of-the-house world.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FablewrightEngine/FluentGameDSL/DSL.h"
#include "FablewrightEngine/FluentGameDSL/RoomDSL.h"
#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "FablewrightEngine/GameEntities/Room.h"
#include "WexleyMansion.Game/Actors/Butler.h"
#include "WexleyMansion.Game/Items/GroundFloor/MansionDoor.h"
#include "WexleyMansion.Game/Items/GroundFloor/MansionDoorBell.h"
#include "WexleyMansion.Game/Items/GroundFloor/MansionGate.h"
#include "WexleyMansion.Game/Items/GroundFloor/PinkNote.h"
#include "WexleyMansion.Game/Items/GroundFloor/TerraceDoor.h"
#include "WexleyMansion.Game/Items/GroundFloor/WineCellarKey.h"
#include "WexleyMansion.Game/Items/GroundFloor/YellowNote.h"
#include "WexleyMansion.Game/Items/SecondFloor/TerraceKey.h"
#include "WexleyMansion.Game/Items/SecondFloor/WexleyWill.h"
#include "tests/FablewrightEngine/Fixtures/EngineHarness.h"

namespace WexleyMansion::Game {
namespace {

using namespace FablewrightEngine;
using FablewrightEngine::Testing::EngineHarness;
using Lines = std::vector<std::string>;

class FrontOfMansion final : public Room {
public:
    // The gate lies north of this room and the front door south of it.
    FW_CLASS(FrontOfMansion)
    FrontOfMansion() : Room(ClassName)
    {
        ShortDescription = "Front of mansion";
        LongDescription = "The mansion towers above you.";
        RoomDSL::NorthTo<MansionGate>(Exits);
        RoomDSL::SouthTo<MansionDoor>(Exits);
    }
};

class EntranceHall final : public Room {
public:
    // The hall links back to the front door in the north and onward to the terrace door in the
    // south.
    FW_CLASS(EntranceHall)
    EntranceHall() : Room(ClassName)
    {
        ShortDescription = "Entrance hall";
        LongDescription = "A dim hall.";
        RoomDSL::NorthTo<MansionDoor>(Exits);
        RoomDSL::SouthTo<TerraceDoor>(Exits);
    }
};

class Terrace final : public Room {
public:
    // The terrace can only be reached through the terrace door to the north.
    FW_CLASS(Terrace)
    Terrace() : Room(ClassName)
    {
        ShortDescription = "Terrace";
        LongDescription = "A stone terrace.";
        RoomDSL::NorthTo<TerraceDoor>(Exits);
    }
};

// The player starts in front of the mansion with the bell rope, the notes and the wine-cellar
// key; the will and the terrace key lie in the hall; the butler waits in the pantry.
void BuildFront(GameState& state)
{
    // The rooms are built first. The three doors are created as items but never placed; they are
    // reached only through the rooms' exits.
    Room* front = DSL::CreateRoom<FrontOfMansion>(state);
    Room* hall = DSL::CreateRoom<EntranceHall>(state);
    DSL::CreateRoom<Terrace>(state);
    DSL::CreateItem<MansionDoor>(state);
    DSL::CreateItem<MansionGate>(state);
    DSL::CreateItem<TerraceDoor>(state);
    // The bell is created with its own list of names, so that "rope" and "doorbell" both match it.
    DSL::AddContainedItem(front, DSL::CreateItem<MansionDoorBell>(
                                     state, "thick yellowish yellow, rope bell doorbell"));
    DSL::AddContainedItem(front, DSL::CreateItem<YellowNote>(state));
    DSL::AddContainedItem(front, DSL::CreateItem<PinkNote>(state));
    DSL::AddContainedItem(front, DSL::CreateItem<WineCellarKey>(state));
    DSL::AddContainedItem(hall, DSL::CreateItem<WexleyWill>(state));
    DSL::AddContainedItem(hall, DSL::CreateItem<TerraceKey>(state));
    DSL::AddContainedItem(hall, DSL::CreateContainer(state, "bag", "A bag.", "bag"));
    // Out of the player's way, so that his remarks stay out of the answers.
    auto pantry = std::make_unique<Room>("Pantry");
    pantry->ShortDescription = "Pantry";
    // The butler stands in a room of his own, so only his arrival at the door shows in the tests'
    // output.
    RoomDSL::AddActor(state.AddRoom(std::move(pantry)), DSL::CreateItem<Butler>(state, "butler"),
                      RoomDirections::North);
}

class GroundFloorEntrances : public ::testing::Test {
protected:
    // Builds the front world, makes FrontOfMansion the start room and starts a game.
    GroundFloorEntrances()
        : harness(EngineHarness::Options{
              .build = BuildFront,
              .configure = [](Testing::FixtureGame& game) { game.StartRoom = "FrontOfMansion"; }})
    {
        harness.Engine->StartNewGame(false);
    }

    // What one typed line shows, prompts left out.
    Lines Type(const std::string& line)
    {
        // Clears the earlier records so that Texts holds only what this one line produced.
        harness.ClearRecords();
        harness.Input(line);
        return harness.Screen.Texts();
    }

    GameState& State() { return harness.State(); }
    int Score() { return State().CurrentScore; }
    // Looks an object up by its id and dereferences it, for both rooms and items.
    Item& Object(const std::string& id) { return *State().FindObject(id); }
    void Carry(const std::string& id) { State().Player->AddContent(Object(id)); }
    void StandIn(const std::string& id) { State().PutPlayerInLocation(id); }

    EngineHarness harness;
};

TEST_F(GroundFloorEntrances, TheFirstRingBringsTheButlerTwoTurnsLaterAndLaterRingsDoNotDelayHim)
{
    // The first ring gives one point but leaves the door locked.
    EXPECT_EQ(Type("pull rope"), (Lines{"DING DONG!", "[score +1]"}));
    EXPECT_TRUE(Object("MansionDoor").HasState(ItemState::Locked));
    // The second turn after the first ring; this ring neither scores nor postpones him.
    const Lines arrival = Type("use doorbell");
    ASSERT_EQ(arrival.size(), 7u);
    EXPECT_EQ(arrival[0], "DING DONG!");
    EXPECT_EQ(arrival[1], "");
    EXPECT_NE(arrival[2].find("butler"), std::string::npos);
    EXPECT_EQ(arrival[3], "");
    EXPECT_EQ(arrival[4], "{cyan}The butler says:{} Please do come in.\n");
    EXPECT_EQ(arrival[5], "");
    EXPECT_EQ(arrival[6], "He then steps back away from the door.");
    // The butler leaves the door both unlocked and open.
    EXPECT_FALSE(Object("MansionDoor").HasState(ItemState::Locked | ItemState::Closed));
    EXPECT_EQ(Score(), 1);
    EXPECT_EQ(Type("wait"), (Lines{"Time passes."}));
    // Later rings neither score nor bring him back.
    EXPECT_EQ(Type("pull rope"), (Lines{"DING DONG!"}));
    EXPECT_EQ(Score(), 1);
}

TEST_F(GroundFloorEntrances, TheFrontDoorStaysShutUntilTheButlerOpensIt)
{
    // Neither opening nor the brass key, which is the wine-cellar key, gets the player through the
    // locked front door.
    EXPECT_EQ(Type("open door"),
              (Lines{"The mansion door appears to be locked and cannot be opened."}));
    EXPECT_EQ(Type("unlock door with brass key"),
              (Lines{"The wine cellar key does not seem to open the mansion door"}));
    EXPECT_EQ(Type("south"), (Lines{"The mansion door is closed."}));
    Type("pull rope");
    // The refusal costs the turn in which the butler comes.
    const Lines refused = Type("south");
    ASSERT_EQ(refused.size(), 7u);
    EXPECT_EQ(refused.front(), "The mansion door is closed.");
    EXPECT_EQ(refused.back(), "He then steps back away from the door.");
    Type("south");
    EXPECT_EQ(State().Player->Location, &Object("EntranceHall"));
}

TEST_F(GroundFloorEntrances, TheGateLetsNobodyOutAndEndsTheGameOnlyForTheCarriedWill)
{
    Carry("WexleyWill");
    EXPECT_EQ(Type("north"), (Lines{"The mansion gate is closed."}));
    // A closed gate refuses the player and leaves the engine in its normal parse mode.
    EXPECT_EQ(harness.Engine->ParseMode(), EngineParseMode::Normal);
    EXPECT_EQ(Type("open gate"), (Lines{"You open the mansion gate."}));

    // In a carried bag, then lying in another room.
    static_cast<Container&>(Object("bag")).AddContent(Object("WexleyWill"));
    Carry("bag");
    // A will inside a carried bag, or lying in the hall, does not end the game, and the player
    // stays in front of the mansion.
    EXPECT_EQ(Type("north"),
              (Lines{"You are not yet done with your assignment, no point in leaving."}));
    static_cast<Container&>(Object("EntranceHall")).AddContent(Object("WexleyWill"));
    EXPECT_EQ(Type("north"),
              (Lines{"You are not yet done with your assignment, no point in leaving."}));
    EXPECT_EQ(State().Player->Location, &Object("FrontOfMansion"));

    Carry("WexleyWill");
    // Only a will carried directly ends the game. The engine then waits for Return, and the player
    // does not move.
    const Lines end = Type("north");
    ASSERT_FALSE(end.empty());
    EXPECT_EQ(end.front(), "The end.");
    EXPECT_EQ(end.back(), "Press ENTER to exit the game.");
    EXPECT_EQ(harness.Engine->ParseMode(), EngineParseMode::WaitForReturn);
    EXPECT_EQ(State().Player->Location, &Object("FrontOfMansion"));
}

TEST_F(GroundFloorEntrances, TheTerraceDoorRemembersTheTryAndScoresTheFirstUnlockOnly)
{
    StandIn("EntranceHall");
    // A failed open of the locked terrace door sets TriedToGoOutside.
    EXPECT_EQ(Type("open terrace door"),
              (Lines{"The terrace door appears to be locked and cannot be opened."}));
    EXPECT_TRUE(State().HasGameFlag("TriedToGoOutside"));
    EXPECT_EQ(Type("south"), (Lines{"The terrace door is closed."}));

    Type("take terrace key");
    Type("take will");
    const int before = Score();
    // The will is refused as a key; the bronze key unlocks the door for three points and sets
    // TerraceUnlocked.
    EXPECT_EQ(Type("unlock terrace door with will"),
              (Lines{"The large yellow envelope does not seem to open the terrace door"}));
    EXPECT_EQ(Type("unlock terrace door with key"),
              (Lines{"You unlock the terrace door with the small bronze key.", "[score +3]"}));
    EXPECT_TRUE(State().HasGameFlag("TerraceUnlocked"));
    // Unlocking an unlocked door is refused. Locking and unlocking again shows no score line, so
    // the total gain stays at three.
    EXPECT_EQ(Type("unlock terrace door with key"),
              (Lines{"The terrace door does not seem to be locked."}));
    EXPECT_EQ(Type("lock terrace door with key"), (Lines{"You lock the terrace door."}));
    EXPECT_EQ(Type("unlock terrace door with key"),
              (Lines{"You unlock the terrace door with the small bronze key."}));
    EXPECT_EQ(Score(), before + 3);

    // With the door already unlocked, opening it succeeds and does not set TriedToGoOutside again.
    State().UnsetGameFlag("TriedToGoOutside");
    EXPECT_EQ(Type("open terrace door"), (Lines{"You open the terrace door."}));
    EXPECT_FALSE(State().HasGameFlag("TriedToGoOutside"));
    Type("south");
    EXPECT_EQ(State().Player->Location, &Object("Terrace"));
}

TEST_F(GroundFloorEntrances, TheYellowNoteScoresItsFirstReadingAndTheNotesStayPinned)
{
    const std::string code = "\"For servicemen: code for circuit breaker box is 305762.\"";
    // Only the first reading of the yellow note scores; reading it again, or reading the pink
    // note, adds nothing.
    EXPECT_EQ(Type("read yellow note"), (Lines{code, "[score +1]"}));
    EXPECT_EQ(Type("read yellow note"), (Lines{code}));
    EXPECT_EQ(Type("read pink note"),
              (Lines{"\"Please don't take books out of the library! Thank you! /Lord Wexley\""}));
    EXPECT_EQ(Score(), 1);
    EXPECT_EQ(Object("YellowNote").Container, &Object("FrontOfMansion"));
    // Neither note can be taken: both stay in front of the mansion, and the score is unchanged.
    Type("take yellow note");
    Type("take pink note");
    EXPECT_EQ(Object("YellowNote").Container, &Object("FrontOfMansion"));
    EXPECT_EQ(Object("PinkNote").Container, &Object("FrontOfMansion"));
    EXPECT_EQ(Score(), 1);
}

TEST_F(GroundFloorEntrances, TheWineCellarKeyScoresItsFirstPickUpOnly)
{
    // The first pickup of the brass key gives one point. Dropping it and taking it again adds
    // nothing, and the key ends up held by the player.
    Type("take brass key");
    EXPECT_EQ(Score(), 1);
    Type("drop key");
    Type("take key");
    EXPECT_EQ(Score(), 1);
    EXPECT_EQ(Object("WineCellarKey").Container, State().Player);
}

}  // namespace
}  // namespace WexleyMansion::Game
