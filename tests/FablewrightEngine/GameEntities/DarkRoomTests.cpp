// Dark rooms: the dark text, the one way out while dark, what can be seen, and the saved
// direction of the last arrival.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FablewrightEngine/GameStateData.h"
#include "FablewrightEngine/Utils/Errors.h"
#include "tests/FablewrightEngine/GameEntities/RoomTestWorld.h"

namespace FablewrightEngine::Testing::RoomWorld {
namespace {

using Strings = std::vector<std::string>;

// The refusal for any move other than the way back while the room is dark.
const std::string TooDark = "It's too dark to see, better not move around and risk injury.";

class DarkRoomTest : public RoomWorldTest {
protected:
    // Every test starts with the crate and the glowing stone in the cellar and the player in the
    // hall above it.
    DarkRoomTest()
    {
        cellar.AddContent(Get("crate"));
        cellar.AddContent(Get("stone"));
        PlacePlayer(Get<Hall>());
    }

    // Member initializers run before the constructor body, so the cellar is already bound when the
    // constructor uses it.
    Cellar& cellar = Get<Cellar>();
};

TEST_F(DarkRoomTest, InTheDarkOnlyTheWayBackIsOpen)
{
    Player().Move(RoomDirections::Down);
    // The things lying here are still listed; only naming them is stopped.
    EXPECT_EQ(Shown(), (Strings{"#Cellar", "It is pitch dark.",
                                "You see a crate and a glowing stone here."}));
    // Arriving by going down records Down, and only the way back up is then allowed.
    EXPECT_EQ(cellar.LastEnteredDirection, RoomDirections::Down);

    // East has an exit when lit and North has none, yet in the dark both give the same refusal and
    // the player stays put.
    for (RoomDirections tried : {RoomDirections::East, RoomDirections::North}) {
        Player().Move(tried);
        EXPECT_EQ(Shown(), Strings{TooDark});
        EXPECT_EQ(Player().Location, &cellar);
    }
    Player().Move(RoomDirections::Up);
    EXPECT_EQ(Player().Location, &Get<Hall>());
}

TEST_F(DarkRoomTest, LitEveryExitWorks)
{
    Player().Move(RoomDirections::Down);
    // Shown() here just discards pending output, so later checks see only what the moves print.
    cellar.SetState(ItemState::LightsOn);
    Shown();

    Player().Move(RoomDirections::North);
    // In the light a missing exit gives the ordinary refusal instead of the dark text.
    EXPECT_EQ(Shown(), Strings{"You cannot go that way!"});
    Player().Move(RoomDirections::East);
    EXPECT_EQ(Player().Location, &Get<WineCellar>());
}

TEST_F(DarkRoomTest, TheDarkTextCountsAsTheFirstVisit)
{
    Player().Move(RoomDirections::Down);
    Player().Move(RoomDirections::Up);
    cellar.SetState(ItemState::LightsOn);
    Shown();

    Player().Move(RoomDirections::Down);
    // The dark first visit used up the long description, so the lit return shows only the title
    // and the things here.
    EXPECT_EQ(Shown(), (Strings{"#Cellar", "You see a crate and a glowing stone here."}));

    // Describe(true) forces the long description back in.
    cellar.Describe(true);
    EXPECT_EQ(Shown(),
              (Strings{"#Cellar", "A damp cellar.", "You see a crate and a glowing stone here."}));
}

TEST_F(DarkRoomTest, OnlyWhatIsVisibleInDarknessCanBeSeen)
{
    Item& crate = Get("crate");
    Item& stone = Get("stone");
    // In the dark only the glowing stone is visible.
    EXPECT_FALSE(cellar.CanSeeContent(crate));
    EXPECT_TRUE(cellar.CanSeeContent(stone));

    // The container rule still holds in the dark.
    stone.Flags |= ItemFlags::Secret;
    EXPECT_FALSE(cellar.CanSeeContent(stone));

    cellar.SetState(ItemState::LightsOn);
    EXPECT_TRUE(cellar.CanSeeContent(crate));
    // Lit, the crate shows, while the lamp, which is not in the cellar, still does not.
    EXPECT_FALSE(cellar.CanSeeContent(Get("lamp")));
}

TEST_F(DarkRoomTest, EveryActorsArrivalSetsTheWayBack)
{
    // An actor other than the player records its arrival too, so West opens East and closes Up.
    Get<Actor>("Maid").Enter(cellar, RoomDirections::West);
    EXPECT_EQ(cellar.LastEnteredDirection, RoomDirections::West);
    EXPECT_TRUE(cellar.CanLeave(RoomDirections::East));
    EXPECT_FALSE(cellar.CanLeave(RoomDirections::Up));
}

TEST_F(DarkRoomTest, PlacedInTheDarkWithoutADirectionNoWayIsOpen)
{
    // Being placed records None, and then no direction, None included, may be left.
    PlacePlayer(cellar);
    EXPECT_EQ(cellar.LastEnteredDirection, RoomDirections::None);
    for (RoomDirections tried : {RoomDirections::Up, RoomDirections::East, RoomDirections::None}) {
        EXPECT_FALSE(cellar.CanLeave(tried));
    }
    Player().Move(RoomDirections::Up);
    EXPECT_EQ(Shown(), Strings{TooDark});
}

TEST_F(DarkRoomTest, SavesAndRestoresTheLastEnteredDirection)
{
    Player().Move(RoomDirections::Down);
    GameObjectData saved;
    cellar.SaveItem(saved);
    const ObjectStateValue* value = saved.ObjectState.Find("lastEnteredDirection");
    ASSERT_NE(value, nullptr);
    // The direction is saved as an integer, and 12 is the value Down saves as; the room's contents
    // are saved beside it.
    EXPECT_EQ(*value, ObjectStateValue(int64_t{12}));
    EXPECT_TRUE(saved.ObjectState.Contains("contents"));

    cellar.LastEnteredDirection = RoomDirections::None;
    cellar.RestoreItem(State(), saved);
    EXPECT_EQ(cellar.LastEnteredDirection, RoomDirections::Down);
}

TEST_F(DarkRoomTest, ARecordWithoutAValidDirectionIsADataError)
{
    // A string, out-of-range integers and an array are all refused, and so is a record with no
    // direction at all.
    const ObjectStateValue bad[] = {std::string("12"), int64_t{13}, int64_t{-1},
                                    std::vector<std::string>{}};
    for (const ObjectStateValue& value : bad) {
        GameObjectData record;
        record.ObjectState.Set("lastEnteredDirection", value);
        EXPECT_THROW(cellar.RestoreItem(State(), record), DataError);
    }
    EXPECT_THROW(cellar.RestoreItem(State(), GameObjectData{}), DataError);
}

}  // namespace
}  // namespace FablewrightEngine::Testing::RoomWorld
