// Tests of the actors' timed events: the butler sobering up and falling asleep, the dog's
// chewing remark, the gardener's key, and the maid's wandering.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "WexleyMansion.Game/Items/Cellar/MeatPiece.h"
#include "WexleyMansion.Game/Items/GroundFloor/WineGlassWithDruggedWine.h"
#include "WexleyMansion.Game/Items/GroundFloor/WineGlassWithWine.h"
#include "tests/WexleyMansion.Game/Actors/ActorsWorld.h"

namespace WexleyMansion::Game::Testing {
namespace {

// The butler's reply to any wine offered while his "Drunk" event is still pending.
const std::string NotYet =
    "I am sorry sir, but I cannot drink again just yet. You just offered me a drink!";

class ActorEventsTest : public ActorsTest {};

TEST_F(ActorEventsTest, AfterPlainWineTheButlerRefusesMoreForTwentyTurns)
{
    Butler& butler = Present<Butler>();
    Hold(Get<WineGlassWithWine>()).OnGiveTo(butler);
    // Event returns the actor's pending event under that name, or nullptr when none is queued.
    const FablewrightEngine::GameEvent* sober = Event(butler, "Drunk");
    ASSERT_NE(sober, nullptr);
    EXPECT_EQ(sober->Counter, 20);
    EXPECT_EQ(sober->Type, FablewrightEngine::GameEventType::Trigger);

    Item& drugged = Hold(Get<WineGlassWithDruggedWine>());
    // After 19 turns the offer is still refused; one more turn makes the butler accept it, so the
    // refusal lasts exactly the event's 20 turns.
    WaitTurns(19);
    harness.ClearRecords();
    drugged.OnGiveTo(butler);
    EXPECT_EQ(Shown(), Says("The butler", NotYet));
    // A refused glass stays with the player, and no "Drugged" event is queued.
    EXPECT_TRUE(Player().Has(drugged));
    EXPECT_EQ(Event(butler, "Drugged"), nullptr);

    WaitTurns(1);
    drugged.OnGiveTo(butler);
    EXPECT_FALSE(Player().Has(drugged));
    // The drugged glass stays with the butler instead of coming back to the player, and the sleep
    // event counts down from 3.
    EXPECT_TRUE(butler.Has(Get<WineGlass>()));
    ASSERT_NE(Event(butler, "Drugged"), nullptr);
    EXPECT_EQ(Event(butler, "Drugged")->Counter, 3);
}

TEST_F(ActorEventsTest, DruggedWinePutsTheButlerToSleepThreeTurnsLaterWhereverThePlayerIs)
{
    Butler& butler = Present<Butler>();
    Hold(Get<WineGlassWithDruggedWine>()).OnGiveTo(butler);
    // Moving north and waiting uses up two of the three turns, and the butler's texts on the third
    // turn still reach the player in the other room.
    Type("north");
    Type("wait");
    EXPECT_FALSE(Flag("ButlerIsAsleep"));

    std::vector<std::string> expected = {"Time passes."};
    for (const std::string& text : Says("The butler", "Ooh, I feel very sleepy suddenly."))
        expected.push_back(text);
    expected.push_back("The butler falls to the floor and starts snoaring.");
    EXPECT_EQ(Type("wait"), expected);
    EXPECT_TRUE(Flag("ButlerIsAsleep"));
    EXPECT_TRUE(Flag("__$_Butler.Drugged"));
    // No trigger was set to sober him up, so he stays "Drunk" for good.
    EXPECT_TRUE(Flag("__$_Butler.Drunk"));
    // Being drugged leaves no pending "Drunk" event behind.
    EXPECT_EQ(Event(butler, "Drunk"), nullptr);

    Type("south");
    // Talking to the sleeping butler gives his snore line and starts no conversation.
    EXPECT_EQ(Type("talk to butler").front(), Says("The sleeping butler", "Zzzzz...").front());
    EXPECT_FALSE(InConversation());
    EXPECT_EQ(Type("examine butler").front(),
              "The butler is laying on the floor and seems to be sleeping at the moment. There "
              "is a\nsmell of alcohol on the breath.");
}

TEST_F(ActorEventsTest, TheDogChewsOnTheShovelAtMostOnceInFiveTurns)
{
    Dog& dog = Present<Dog>();
    dog.AddContent(Get<Shovel>(), true);
    std::vector<int32_t> remarks;
    // Records the turn number of every chewing remark over thirteen waits.
    for (int turn = 1; turn <= 13; ++turn) {
        for (const std::string& text : Type("wait")) {
            if (text == "The dog has in his mouth a shovel, and chews on it happily.")
                remarks.push_back(State().CurrentTurn);
        }
    }
    // The remark comes before the turn's events, so the trigger that allows it again lets
    // the next remark wait for the turn after.
    EXPECT_EQ(remarks, (std::vector<int32_t>{1, 7, 13}));

    // Once the dog has swapped the shovel for meat, seven more turns bring no chewing remark at
    // all.
    Hold(Get<MeatPiece>()).OnGiveTo(dog);
    harness.ClearRecords();
    WaitTurns(7);
    for (const std::string& text : Shown()) EXPECT_EQ(text.find("chews"), std::string::npos);
}

TEST_F(ActorEventsTest, TheGardenerHandsTheShedKeyOverOnlyOnce)
{
    Gardener& gardener = Present<Gardener>();
    gardener.AddContent(Get<ShedDoorKey>(), true);
    // An event name the gardener does not handle does nothing.
    gardener.OnEvent("SomethingElse");
    EXPECT_TRUE(gardener.Has(Get<ShedDoorKey>()));
    EXPECT_EQ(Shown(), std::vector<std::string>{});

    gardener.OnEvent("GiveShedKey");
    // The handover shows the score line followed by an empty line.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"The gardener gives you the small copper key.",
                                                 "[score +2]", ""}));
    EXPECT_TRUE(Player().Has(Get<ShedDoorKey>()));
    EXPECT_TRUE(Flag("__$_Gardener.GivenShedKey"));

    // With the key flag already set and the player gone from the room, a second "GiveShedKey"
    // shows nothing, the key stays put and no further points are awarded.
    Player().Leave(RoomDirections::None);
    gardener.AddContent(Get<ShedDoorKey>(), true);
    harness.ClearRecords();
    gardener.OnEvent("GiveShedKey");
    EXPECT_EQ(Shown(), std::vector<std::string>{});
    EXPECT_TRUE(gardener.Has(Get<ShedDoorKey>()));
    EXPECT_EQ(State().CurrentScore, 2);
}

TEST_F(ActorEventsTest, TheMaidWandersEveryThreeTurnsOnlyIntoHerRooms)
{
    Maid& maid = Present<Maid>();
    const FablewrightEngine::GameEvent* wandering = Event(maid, "Wandering");
    ASSERT_NE(wandering, nullptr);
    // A Daemon event with a counter of 3 drives her moves.
    EXPECT_EQ(wandering->Counter, 3);
    EXPECT_EQ(wandering->Type, FablewrightEngine::GameEventType::Daemon);

    std::set<std::string> visited;
    // Her location is recorded after every one of 60 waits.
    for (int turn = 0; turn < 60; ++turn) {
        Type("wait");
        visited.insert(maid.Location->InternalId);
    }
    // The kitchen is hers to clean; the cellar east of the foyer is not.
    EXPECT_EQ(visited, (std::set<std::string>{"Foyer", "Kitchen"}));
}

}  // namespace
}  // namespace WexleyMansion::Game::Testing
