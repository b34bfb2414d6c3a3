// Doors and pass-through rooms: how they are linked into the rooms that lead to them, opening,
// closing, locking and unlocking, and walking or being passed through.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/FablewrightEngine/GameEntities/RoomTestWorld.h"

namespace FablewrightEngine::Testing::RoomWorld {
namespace {

using Strings = std::vector<std::string>;

class DoorTest : public RoomWorldTest {
protected:
    // Every test starts with the player in the hall.
    DoorTest() { PlacePlayer(Get<Hall>()); }

    // Bound by a member initializer, before the constructor body runs.
    OakDoor& door = Get<OakDoor>();
};

TEST_F(DoorTest, LinkedIntoBothRoomsWithTheWayBackInEachDirection)
{
    EXPECT_TRUE(Get<Hall>().Contains(door));
    EXPECT_TRUE(Get<Garden>().Contains(door));
    std::vector<std::pair<RoomDirections, std::string>> exits;
    // The exits, in order, lead South and In back to the hall and Out and North on to the garden,
    // all without flags.
    for (const auto& [direction, exit] : door.Exits) {
        exits.emplace_back(direction, exit.DestinationId);
        EXPECT_EQ(exit.Flags, ExitFlags::None);
    }
    EXPECT_EQ(exits, (std::vector<std::pair<RoomDirections, std::string>>{
                         {RoomDirections::South, "Hall"},
                         {RoomDirections::In, "Hall"},
                         {RoomDirections::Out, "Garden"},
                         {RoomDirections::North, "Garden"}}));
}

TEST_F(DoorTest, AClosedDoorStopsThePlayerAndAnOpenOneIsPassedUnseen)
{
    // Unlocked but still closed, the door refuses the move and the player stays in the hall.
    door.UnsetState(ItemState::Locked);
    Player().Move(RoomDirections::North);
    EXPECT_EQ(Shown(), Strings{"The oak door is closed."});
    EXPECT_EQ(Player().Location, &Get<Hall>());

    // Shown() discards the opening text.
    door.OnOpen();
    Shown();
    Player().Move(RoomDirections::North);
    // The title names the garden, and the door is never a stopping place: nothing is left in it
    // and it is never Visited.
    EXPECT_EQ(harness.Screen.Titles(), Strings{"Garden - [Score: 0 out of 74]"});
    EXPECT_EQ(Shown(), (Strings{"#Garden", "A walled garden."}));
    EXPECT_EQ(Player().Location, &Get<Garden>());
    EXPECT_FALSE(door.Contents.has_value() && !door.Contents->empty());
    EXPECT_FALSE(door.HasState(ItemState::Visited));

    Player().Move(RoomDirections::South);
    EXPECT_EQ(Player().Location, &Get<Hall>());
}

TEST_F(DoorTest, OpeningClosingLockingAndUnlocking)
{
    Item& brass = Get<BrassKey>();
    Item& rusty = Get<RustyKey>();
    Item& stick = Get("stick");
    const ItemState closedAndLocked = ItemState::Closed | ItemState::Locked;
    struct Step {
        std::function<bool()> act;
        std::string shown;
        ItemState after;
    };
    // The steps run in order, each starting from the state the one before left. Locking an open
    // door closes it too; using the right key on a locked door unlocks it; using a stick is not
    // understood; pushing and pulling are always refused.
    const Step steps[] = {
        {[&] { return door.OnOpen(); }, "The oak door appears to be locked and cannot be opened.",
         closedAndLocked},
        {[&] { return door.OnUnlockWith(rusty); },
         "The rusty key does not seem to open the oak door", closedAndLocked},
        {[&] { return door.OnUseWith(stick); }, "I don't know how to do that.", closedAndLocked},
        {[&] { return door.OnUnlockWith(brass); }, "You unlock the oak door with the brass key.",
         ItemState::Closed},
        {[&] { return door.UnlockWith(brass); }, "The oak door does not seem to be locked.",
         ItemState::Closed},
        {[&] { return door.OnClose(); }, "The oak door is already closed.", ItemState::Closed},
        {[&] { return door.OnOpen(); }, "You open the oak door.", ItemState::None},
        {[&] { return door.OnOpen(); }, "The oak door is already opened.", ItemState::None},
        {[&] { return door.OnLockWith(rusty); }, "The rusty key does not seem to lock the oak door",
         ItemState::None},
        {[&] { return door.OnLockWith(brass); }, "You close and lock the oak door.",
         closedAndLocked},
        {[&] { return door.OnLockWith(brass); }, "The oak door is already locked.",
         closedAndLocked},
        {[&] { return door.OnUseWith(brass); }, "You unlock the oak door with the brass key.",
         ItemState::Closed},
        {[&] { return door.OnLockWith(brass); }, "You lock the oak door.", closedAndLocked},
        {[&] { return door.OnUnlockWith(brass); }, "You unlock the oak door with the brass key.",
         ItemState::Closed},
        {[&] { return door.OnOpen(); }, "You open the oak door.", ItemState::None},
        {[&] { return door.OnClose(); }, "You close the oak door.", ItemState::Closed},
        {[&] { return door.OnPush(); },
         "This ain't no saloon, try opening or closing doors in this game!", ItemState::Closed},
        {[&] { return door.OnPull(); },
         "This ain't no saloon, try opening or closing doors in this game!", ItemState::Closed},
    };
    int n = 0;
    for (const Step& step : steps) {
        // Every handler returns true, refusals included.
        EXPECT_TRUE(step.act()) << "step " << n;
        EXPECT_EQ(Shown(), Strings{step.shown}) << "step " << n;
        EXPECT_EQ(door.State, step.after) << "step " << n;
        ++n;
    }
}

TEST_F(DoorTest, WithoutAKeyOrALockTheItemAnswers)
{
    // An empty key id and no key at all both make the brass key fail, with the open and the lock
    // lines.
    door.MyKey = "";
    door.OnUnlockWith(Get<BrassKey>());
    door.MyKey.reset();
    door.OnLockWith(Get<BrassKey>());
    EXPECT_EQ(Shown(), (Strings{"The brass key does not seem to open the oak door",
                                "The brass key does not seem to lock the oak door"}));

    IronGate& gate = Get<IronGate>();
    gate.IsClosed();
    // A gate with no lock answers with the makes-no-sense line and stays Closed.
    gate.OnUnlockWith(Get<BrassKey>());
    EXPECT_EQ(Shown(),
              Strings{"That makes no sense, you cannot unlock the iron gate with the brass key."});
    EXPECT_EQ(gate.State, ItemState::Closed);
}

TEST_F(DoorTest, DescribedByItsLongDescriptionAlone)
{
    // Brief or full, the door prints only its long description.
    door.Describe(false);
    door.Describe(true);
    EXPECT_EQ(Shown(), (Strings{"A heavy oak door.", "A heavy oak door."}));
}

TEST_F(DoorTest, EnteringTheDoorUsesTheRoomsFirstExitIntoIt)
{
    door.State = ItemState::None;
    // The hall leads into the door by north, then by a silent out.
    EXPECT_TRUE(door.OnEnter());
    EXPECT_EQ(Player().Location, &Get<Garden>());
    // The garden leads into it by a silent in first.
    EXPECT_TRUE(door.OnEnter());
    EXPECT_EQ(Player().Location, &Get<Hall>());

    door.IsClosed();
    Shown();
    // Closed again, the door refuses entry with the closed line and the player stays in the hall.
    EXPECT_TRUE(door.OnEnter());
    EXPECT_EQ(Shown(), Strings{"The oak door is closed."});
    EXPECT_EQ(Player().Location, &Get<Hall>());

    // From a room that does not lead to the door the move is refused like a missing exit.
    door.State = ItemState::None;
    PlacePlayer(Get<Library>());
    // The refusal still returns true.
    EXPECT_TRUE(door.OnEnter());
    EXPECT_EQ(Shown(), Strings{"You cannot go that way!"});
}

TEST_F(DoorTest, ActorsSeenOnlyLeavingOrArrivingNeverInTheDoor)
{
    door.State = ItemState::None;
    Actor& maid = Get<Actor>("Maid");
    // The maid is placed in the hall with no direction, and Shown() drops whatever that printed.
    maid.Enter(Get<Hall>(), RoomDirections::None);
    Shown();

    // Entering the door northward carries the maid straight through to the garden, and the player
    // in the hall sees only her leave.
    maid.Enter(door, RoomDirections::North);
    EXPECT_EQ(Shown(), Strings{"The maid leaves the room and goes north."});
    EXPECT_EQ(maid.Location, &Get<Garden>());

    PlacePlayer(Get<Garden>());
    // Via the library back to the hall; the player now in the garden sees her arrive from the
    // south, opposite to her northward move.
    maid.Enter(Get<Library>(), RoomDirections::None);
    maid.Enter(Get<Hall>(), RoomDirections::East);
    Shown();
    maid.Enter(door, RoomDirections::North);
    EXPECT_EQ(Shown(), Strings{"The maid enters the room from the south."});
}

TEST_F(DoorTest, SecretPassageIsPassedStraightThrough)
{
    // Going east the passage is crossed at once: the study is shown directly and the passage is
    // never Visited.
    Player().Move(RoomDirections::East);
    EXPECT_EQ(Shown(), (Strings{"#Study", "A quiet study."}));
    EXPECT_EQ(Player().Location, &Get<Study>());
    Player().Move(RoomDirections::West);
    EXPECT_EQ(Player().Location, &Get<Hall>());
    EXPECT_FALSE(Get<Passage>().HasState(ItemState::Visited));
}

TEST_F(DoorTest, NothingBeyondSendsWhoeverCameInBackOut)
{
    PlacePlayer(Get<Garden>());
    IronGate& gate = Get<IronGate>();
    // The gate north of the garden leads nowhere, so the player ends back in the garden and the
    // gate keeps no one.
    Player().Move(RoomDirections::North);
    EXPECT_EQ(Player().Location, &Get<Garden>());
    EXPECT_FALSE(gate.Contains(Player()));

    Actor& maid = Get<Actor>("Maid");
    maid.Enter(gate, RoomDirections::North);
    EXPECT_EQ(maid.Location, &Get<Garden>());
    EXPECT_FALSE(gate.Contains(maid));

    // Entered in a direction that leads nowhere at all, the passage keeps the actor rather
    // than fail.
    maid.Enter(Get<Passage>(), RoomDirections::Up);
    EXPECT_EQ(maid.Location, &Get<Passage>());
}

}  // namespace
}  // namespace FablewrightEngine::Testing::RoomWorld
