// Tests of wandering actors: which exits they may take, how often they move, and their daemon.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FablewrightEngine/GameEntities/WanderingActor.h"
#include "FablewrightEngine/GameEvent.h"
#include "tests/FablewrightEngine/GameEntities/ActorWorld.h"

namespace FablewrightEngine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The house with a maid standing in the hall beside the player.
class WanderingWorld : public Testing::ActorWorldHarness {
public:
    WanderingWorld()
    {
        auto created = std::make_unique<WanderingActor>("Maid");
        created->ShortDescription = "maid";
        maid = State().AddItem(std::move(created), {"maid"}, {});
        // The maid starts beside the player in the hall.
        maid->Enter(RoomNamed("Hall"), RoomDirections::None);
        // This clears what the maid's arrival printed, so tests see only their own texts.
        ClearRecords();
    }
    WanderingActor& Maid() const { return *maid; }

private:
    // This pointer does not own the maid. The game state owns her after AddItem.
    WanderingActor* maid = nullptr;
};

TEST(WanderingActorTest, TakesTheOnlyAllowedExitThatIsNotSecret)
{
    WanderingWorld world;
    // The library lies behind a secret exit, the cellar is not allowed.
    world.Maid().AllowedLocations = {"Library", "Kitchen"};
    // Of the allowed rooms, only the kitchen lies behind an exit from the hall that is not secret,
    // so that is the only choice.
    world.Maid().WanderNow();

    EXPECT_EQ(world.Maid().Location, &world.RoomNamed("Kitchen"));
    EXPECT_THAT(world.Screen.Texts(), ElementsAre("The maid leaves the room and goes north."));
}

// With a fixed seed, 100 wanders from the hall reach both allowed rooms. The pick is random among
// all qualifying exits.
TEST(WanderingActorTest, ChoosesAmongEveryQualifyingExit)
{
    WanderingWorld world;
    world.Maid().AllowedLocations = {"Kitchen", "Cellar"};
    world.State().Random().seed(7);
    std::set<std::string> reached;
    for (int step = 0; step < 100; ++step) {
        // Sending her back to the hall each time makes every wander start from the same exits.
        world.Maid().Enter(world.RoomNamed("Hall"), RoomDirections::None);
        world.Maid().WanderNow();
        reached.insert(world.Maid().Location->InternalId);
    }
    EXPECT_EQ(reached, (std::set<std::string>{"Kitchen", "Cellar"}));
}

TEST(WanderingActorTest, StaysWhenNothingQualifiesOrItIsNowhere)
{
    WanderingWorld world;
    world.Maid().AllowedLocations = {"Library", "Study"};
    world.Maid().WanderNow();
    EXPECT_EQ(world.Maid().Location, &world.RoomNamed("Hall"));

    // With no location there are no exits to choose, so she stays nowhere.
    world.Maid().Leave(RoomDirections::None);
    world.Maid().AllowedLocations = {"Kitchen"};
    world.Maid().WanderNow();
    EXPECT_EQ(world.Maid().Location, nullptr);
}

// With the hall and kitchen both allowed she always has somewhere to go. About six events in ten
// should move her, so 1000 seeded events must give between 540 and 660 moves.
TEST(WanderingActorTest, TheWanderingEventMovesAboutSixTimesInTen)
{
    WanderingWorld world;
    world.Maid().AllowedLocations = {"Hall", "Kitchen"};
    world.State().Random().seed(20240611);

    int moves = 0;
    for (int event = 0; event < 1000; ++event) {
        const Container* before = world.Maid().Location;
        world.Maid().OnEvent("Wandering");
        if (world.Maid().Location != before) ++moves;
    }
    EXPECT_GT(moves, 540);
    EXPECT_LT(moves, 660);

    const Container* before = world.Maid().Location;
    // The lowercase name moves her in none of 50 tries, so the event name must match in case.
    for (int event = 0; event < 50; ++event) world.Maid().OnEvent("wandering");
    EXPECT_EQ(world.Maid().Location, before);
}

TEST(WanderingActorTest, StartWanderingRegistersAThreeTurnDaemon)
{
    WanderingWorld world;
    world.Maid().StartWandering();

    // The daemon is stored under an id built from the owner's id and the event name.
    const GameEvent* event = world.State().Events().Find("__$_Maid.Wandering");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->Name, "Wandering");
    EXPECT_EQ(event->Type, GameEventType::Daemon);
    // The daemon's counter starts at three turns, and the maid is its owner.
    EXPECT_EQ(event->Counter, 3);
    EXPECT_EQ(event->Owner, &world.Maid());
}

}  // namespace
}  // namespace FablewrightEngine
