// The foyer's stairs: the butler blocks the way up until he sleeps.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FablewrightEngine/FluentGameDSL/DSL.h"
#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "FablewrightEngine/GameState.h"
#include "WexleyMansion.Game/Actors/Butler.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/DiningHall.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/Foyer.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/SecondFloorLanding.h"
#include "tests/WexleyMansion.Game/MansionHarness.h"

namespace WexleyMansion::Game {
namespace {

namespace FW = FablewrightEngine;

// Only three rooms and the butler are created. That is enough to test blocking on the stairs, the
// butler arriving from another room, and the foyer's other exits.
class FoyerTest : public ::testing::Test {
protected:
    FoyerTest()
    {
        FW::GameState& state = mansion.State();
        foyer = FW::DSL::CreateRoom<Foyer>(state);
        diningHall = FW::DSL::CreateRoom<DiningHall>(state);
        landing = FW::DSL::CreateRoom<SecondFloorLanding>(state);
        butler = FW::DSL::CreateItem<Butler>(state, "butler");
        state.PutPlayerInLocation("Foyer");
    }

    // dynamic_cast gives nullptr when the player's location is not a Room, so the equality checks
    // below fail instead of crashing.
    FW::Room* PlayerLocation() const
    {
        return dynamic_cast<FW::Room*>(mansion.State().Player->Location);
    }

    Testing::MansionHarness mansion{Testing::World::CommonItemsOnly};
    Foyer* foyer = nullptr;
    DiningHall* diningHall = nullptr;
    SecondFloorLanding* landing = nullptr;
    Butler* butler = nullptr;
};

TEST_F(FoyerTest, ButlerInTheFoyerStopsThePlayer)
{
    butler->Enter(*foyer, FW::RoomDirections::None);
    // The butler then takes his turn; what he says after the stop is his own.
    EXPECT_TRUE(mansion.Type("up").starts_with(
        "The butler stands in front of you and says 'Stop! You are not allowed to go \n"
        "upstairs!' \n"));
    EXPECT_EQ(PlayerLocation(), foyer);
    // The flag is set even though the player never left the foyer.
    EXPECT_TRUE(mansion.State().HasGameFlag("TriedToGoUpstairs"));
}

TEST_F(FoyerTest, ButlerElsewhereRunsInFromTheNorthAndStays)
{
    butler->Enter(*diningHall, FW::RoomDirections::None);
    // The flag is checked before the move, so the test shows that the blocked attempt is what sets
    // it. "u" is typed here to show that the short form is handled like "up".
    EXPECT_FALSE(mansion.State().HasGameFlag("TriedToGoUpstairs"));
    EXPECT_TRUE(mansion.Type("u").starts_with(
        "The butler enters the room from the north. \n"
        "The butler runs in front of you and shouts 'Stop!'. He is now blocking your \n"
        "way as he continues: 'You are not allowed to go upstairs!' \n"));
    EXPECT_EQ(PlayerLocation(), foyer);
    // The butler comes from the dining hall and stays in the foyer, so later turns find him
    // blocking the stairs there.
    EXPECT_EQ(butler->Location, foyer);
    EXPECT_TRUE(mansion.State().HasGameFlag("TriedToGoUpstairs"));
}

TEST_F(FoyerTest, SleepingButlerLetsThePlayerUp)
{
    butler->Enter(*foyer, FW::RoomDirections::None);
    // Setting the flag is enough for the butler to let the player pass, with no other change to
    // him.
    mansion.State().SetGameFlag("ButlerIsAsleep");
    mansion.Type("up");
    EXPECT_EQ(PlayerLocation(), landing);
    // The flag stays unset, so it is set only when the player is actually stopped.
    EXPECT_FALSE(mansion.State().HasGameFlag("TriedToGoUpstairs"));
}

TEST_F(FoyerTest, OtherWaysAreThoseOfTheTable)
{
    butler->Enter(*diningHall, FW::RoomDirections::None);
    // Neither direction is an exit from the foyer, so both are refused with the same text. The
    // butler stays in the dining hall.
    EXPECT_EQ(mansion.Type("northeast"), "You cannot go that way! \n\n>");
    EXPECT_EQ(mansion.Type("down"), "You cannot go that way! \n\n>");
    EXPECT_EQ(butler->Location, diningHall);
    // West is a real exit, and it leads to the dining hall.
    mansion.Type("west");
    EXPECT_EQ(PlayerLocation(), diningHall);
}

}  // namespace
}  // namespace WexleyMansion::Game
