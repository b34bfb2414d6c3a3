// Tests of keys: used with a door they unlock it as "unlock ... with" does; with anything else
// they do nothing.
#include <gtest/gtest.h>

#include <string>

#include "FablewrightEngine/GameEntities/Door.h"
#include "FablewrightEngine/GameEntities/InsideRoom.h"
#include "FablewrightEngine/GameEntities/Key.h"
#include "tests/FablewrightEngine/GameEntities/MechanismTestWorld.h"

namespace FablewrightEngine::Testing {
namespace {

// The foyer gains a north exit and the new Study a south exit, both through the door "OakDoor".
// That door starts lockable, closed and locked, with "BrassKey" as its key. The foyer also holds a
// second key and a plain table to use them with.
class KeyTest : public MechanismTestWorld {
protected:
    void Build(GameState& state) override
    {
        Room& foyer = Foyer(state);
        foyer.Exits.Add(RoomDirections::North, Room::RoomExit("OakDoor"));
        auto study = std::make_unique<InsideRoom>("Study");
        study->ShortDescription = "Study";
        study->Exits.Add(RoomDirections::South, Room::RoomExit("OakDoor"));
        state.AddRoom(std::move(study));

        // The door is given no container, so it lies in neither room; the exits reach it only by
        // its id "OakDoor".
        Door& door = Make<Door>(state, nullptr, "oak door", {"door"}, {"oak"}, "OakDoor");
        door.IsLockable();
        door.IsClosed();
        door.IsLocked();
        // MyKey holds a key id rather than a pointer, so it must match the id given to the brass
        // key below.
        door.MyKey = "BrassKey";
        Make<Key>(state, &foyer, "brass key", {"key"}, {"brass"}, "BrassKey");
        Make<Key>(state, &foyer, "iron key", {"key"}, {"iron"}, "IronKey");
        Make<Item>(state, &foyer, "table", {"table"}, {}, "Table");
    }
};

TEST_F(KeyTest, UnlocksOnlyItsDoor)
{
    Door& door = Find<Door>("OakDoor");
    Key& brass = Find<Key>("BrassKey");
    EXPECT_EQ(brass.Flags, ItemFlags::None);
    // Each step is "use key with item", checked for the single text shown and for whether the door
    // is locked afterwards. All steps act on the same door in order: the wrong target and the
    // wrong key leave it locked, the third step unlocks it, and the fourth finds it already
    // unlocked.
    const struct {
        Key* key;
        Item* with;
        std::string shown;
        bool lockedAfter;
    } steps[] = {
        {&brass, &Find<Item>("Table"), "I don't know how to do that.", true},
        {&Find<Key>("IronKey"), &door, "The iron key does not seem to open the oak door", true},
        {&brass, &door, "You unlock the oak door with the brass key.", false},
        {&brass, &door, "The oak door does not seem to be locked.", false},
    };
    // Run fails the test unless the key takes the command, so refusals must still be handled by
    // the key itself.
    for (const auto& step : steps) {
        EXPECT_EQ(Run(Command(AllVerbs::Use, step.key).After(AllPrepositions::With, step.with)),
                  Texts{step.shown})
            << step.shown;
        EXPECT_EQ(door.HasState(ItemState::Locked), step.lockedAfter) << step.shown;
    }
    // Unlocking never opened the door: locked and closed are separate states.
    EXPECT_TRUE(door.HasState(ItemState::Closed));
}

TEST_F(KeyTest, TypedUseWithTheDoor)
{
    // The key is taken through the parser before it is used, so the whole typed road is covered.
    EXPECT_EQ(Typed("take brass key"), Texts{"You take the brass key."});
    EXPECT_EQ(Typed("use brass key with table"), Texts{"I don't know how to do that."});
    EXPECT_EQ(Typed("use brass key with oak door"),
              Texts{"You unlock the oak door with the brass key."});
    EXPECT_FALSE(Find<Door>("OakDoor").HasState(ItemState::Locked));
}

}  // namespace
}  // namespace FablewrightEngine::Testing
