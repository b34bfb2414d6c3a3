// The second floor's doors, coat, medal, journal, safe and will played through the engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FablewrightEngine/FluentGameDSL/DSL.h"
#include "FablewrightEngine/GameEntities/Actor.h"
#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "FablewrightEngine/GameEntities/Room.h"
#include "WexleyMansion.Game/Items/SecondFloor/ButlersRoomDoor.h"
#include "WexleyMansion.Game/Items/SecondFloor/CoatOfLordWexley.h"
#include "WexleyMansion.Game/Items/SecondFloor/DirtySilverMedal.h"
#include "WexleyMansion.Game/Items/SecondFloor/Hairdryer.h"
#include "WexleyMansion.Game/Items/SecondFloor/Journal.h"
#include "WexleyMansion.Game/Items/SecondFloor/OtherDoorInMasterBedroom.h"
#include "WexleyMansion.Game/Items/SecondFloor/Safe.h"
#include "WexleyMansion.Game/Items/SecondFloor/SafeDial.h"
#include "WexleyMansion.Game/Items/SecondFloor/SilverMedal.h"
#include "WexleyMansion.Game/Items/SecondFloor/ToothBrush.h"
#include "WexleyMansion.Game/Items/SecondFloor/WexleyWill.h"
#include "tests/FablewrightEngine/Fixtures/EngineHarness.h"

namespace WexleyMansion::Game {
namespace {

using namespace FablewrightEngine;
using FablewrightEngine::Testing::EngineHarness;

// The journal's reading while cold. It is expected before warming, after using the dryer alone,
// and again once the warmth has worn off.
const std::string EmptyPages =
    "That is strange, the journal seems to be empty. The pages look used though, so\n"
    "this might be some sort of trick? Invisible ink? Who knows.";

// One room holding everything of the upper floor that these puzzles need, the lord included.
void BuildUpstairs(GameState& state)
{
    // The id "Upstairs" has to match StartRoom in the fixture's configure.
    auto made = std::make_unique<Room>("Upstairs");
    made->ShortDescription = "Upstairs";
    made->LongDescription = "A room upstairs.";
    Room* room = state.AddRoom(std::move(made));
    // The lord is an Actor placed in the room under noun "wexley". The oak-door test expects his
    // words in the output.
    auto lord = std::make_unique<Actor>("LordWexley");
    lord->ShortDescription = "Lord Wexley";
    DSL::AddContainedItem(room, state.AddActor(std::move(lord), {"wexley"}));
    DSL::AddContainedItem(room, DSL::CreateItem<ButlersRoomDoor>(state));
    DSL::AddContainedItem(room, DSL::CreateItem<OtherDoorInMasterBedroom>(state));
    DSL::AddContainedItem(room, DSL::CreateItem<CoatOfLordWexley>(state));
    DSL::AddContainedItem(room, DSL::CreateItem<DirtySilverMedal>(state));
    DSL::AddContainedItem(room, DSL::CreateItem<ToothBrush>(state));
    DSL::AddContainedItem(room, DSL::CreateItem<Hairdryer>(state));
    DSL::AddContainedItem(room, DSL::CreateItem<Journal>(state));
    // The safe pointer is kept so the will can be placed inside. The dial is a separate item in
    // the room, not part of the safe.
    Safe* safe = DSL::CreateItem<Safe>(state);
    DSL::AddContainedItem(room, safe);
    DSL::AddContainedItem(room, DSL::CreateItem<SafeDial>(state));
    DSL::AddContainedItem(safe, DSL::CreateItem<WexleyWill>(state));
    // The clean medal starts out of play; cleaning moves it to the player.
    DSL::CreateItem<SilverMedal>(state);
}

class SecondFloorItems : public ::testing::Test {
protected:
    SecondFloorItems()
        : harness(EngineHarness::Options{
              .build = BuildUpstairs,
              .configure = [](Testing::FixtureGame& game) { game.StartRoom = "Upstairs"; }})
    {
        harness.Engine->StartNewGame(false);
    }

    std::vector<std::string> Type(const std::string& line)
    {
        harness.ClearRecords();
        harness.Input(line);
        return harness.Screen.Texts();
    }
    // Returns the first shown line, or an empty string when nothing was shown, so a silent command
    // fails the comparison instead of reading front() of an empty vector.
    std::string First(const std::string& line)
    {
        auto texts = Type(line);
        return texts.empty() ? std::string{} : texts.front();
    }

    GameState& State() { return harness.State(); }

    EngineHarness harness;
};

// Merely trying the door sets the game flag, yet the door stays closed.
TEST_F(SecondFloorItems, TheButlersDoorIsFoundButNeverOpens)
{
    EXPECT_FALSE(State().HasGameFlag("ButlerDoorFound"));
    // The output is ignored; only the flag and the door state are checked.
    Type("open wooden door");
    EXPECT_TRUE(State().HasGameFlag("ButlerDoorFound"));
    EXPECT_TRUE(State().Find<ButlersRoomDoor>()->HasState(ItemState::Closed));
}

TEST_F(SecondFloorItems, TheOakDoorIsLockedAndTheLordForbidsIt)
{
    const auto texts = Type("open oak door");
    // Guards the indexing below. The second line is blank and the lord's words are searched within
    // the third, so text around them does not matter.
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[1], "");
    EXPECT_NE(texts[2].find("That door is locked and I will not let you go out that door. Some "
                            "things are not for you to see in this house!"),
              std::string::npos);
    EXPECT_TRUE(State().Find<OtherDoorInMasterBedroom>()->HasState(ItemState::Locked));
}

// Taking the coat off and dropping it both clear the flag, and wearing it again sets it anew.
TEST_F(SecondFloorItems, TheCoatFlagFollowsWearingIt)
{
    Type("take coat");
    Type("wear coat");
    EXPECT_TRUE(State().HasGameFlag("WearingCoatOfWexley"));
    Type("take off coat");
    EXPECT_FALSE(State().HasGameFlag("WearingCoatOfWexley"));
    Type("wear coat");
    EXPECT_TRUE(State().HasGameFlag("WearingCoatOfWexley"));
    Type("drop coat");
    EXPECT_FALSE(State().HasGameFlag("WearingCoatOfWexley"));
}

// The parameter is the whole command line typed for the cleaning.
class MedalCleaning : public SecondFloorItems, public ::testing::WithParamInterface<const char*> {};

TEST_P(MedalCleaning, EachWayGivesTheSilverMedalAndTwoPointsOnce)
{
    Type("take toothbrush");
    Type("take medal");
    // Taken after picking up the toothbrush and medal, so only the cleaning's points are counted.
    const int before = State().CurrentScore;
    EXPECT_EQ(First(GetParam()),
              "You use the toothbrush to brush the dirty silver medal. It takes a few minutes, but "
              "the dirt comes off and the result is a rather shiny silver medal.");
    EXPECT_EQ(State().CurrentScore, before + 2);
    // The dirty medal leaves play and the silver medal lands with the player.
    EXPECT_EQ(State().Find<DirtySilverMedal>()->Container, nullptr);
    EXPECT_EQ(State().Find<SilverMedal>()->Container, State().Player);
    // Once the medal has been swapped, repeating the same command must not score again. Its output
    // is not checked.
    Type(GetParam());
    EXPECT_EQ(State().CurrentScore, before + 2);
}

INSTANTIATE_TEST_SUITE_P(Commands, MedalCleaning,
                         ::testing::Values("clean medal with toothbrush", "use toothbrush on medal",
                                           "use toothbrush with medal"));

// "on" and "with" give different refusals for a wrong partner, and the dirty medal stays in play.
TEST_F(SecondFloorItems, MedalAndToothbrushRefuseOtherPartners)
{
    Type("take toothbrush");
    EXPECT_EQ(First("clean medal"), "What do you want to clean the dirty silver medal with?");
    EXPECT_EQ(First("use toothbrush on journal"), "That just cannot be accomplished.");
    EXPECT_EQ(First("use toothbrush with journal"), "I don't know how to do that.");
    EXPECT_NE(State().Find<DirtySilverMedal>()->Container, nullptr);
}

// Counting each typed line after the warming: the read is 1, the waits 2 to 11, the second warming
// 12, the waits 13 to 18, and the read at 19 still shows the clue. After the wait at 20 the pages
// are empty again, so the second warming did not restart the count.
TEST_F(SecondFloorItems, TheJournalIsReadableForTwentyTurnsAfterWarming)
{
    Type("take journal");
    EXPECT_EQ(First("read journal"), EmptyPages);
    // Using the dryer on nothing does not warm the journal.
    EXPECT_EQ(First("use hair dryer"),
              "{yellow}Whoooooooooossh.{} Wow, that's instantly hot, a great dryer!");
    EXPECT_EQ(First("read journal"), EmptyPages);

    EXPECT_EQ(First("use hair dryer on journal"),
              "You blow hot air onto the journal. The journal starts to warms up.\n"
              "You notice, that there now seems to be some sort of writing visible on the pages.");
    // The clue is taken from the journal's own ReadDescription rather than written out, and only
    // two phrases in it are pinned.
    const std::string clue = State().Find<Journal>()->ReadDescription;
    EXPECT_NE(clue.find("Hazel Scarlet"), std::string::npos);
    EXPECT_NE(clue.find("fifth eastern crypt"), std::string::npos);
    EXPECT_EQ(First("read journal"), clue);
    for (int i = 0; i < 10; ++i) Type("wait");
    // Warming again meanwhile does not put off the cool-down.
    EXPECT_EQ(First("use hair dryer with journal"),
              "You blow even more hot air onto the journal, but nothing happens. It was already "
              "warm.");
    for (int i = 0; i < 6; ++i) Type("wait");
    EXPECT_EQ(First("read journal"), clue);
    Type("wait");
    EXPECT_EQ(First("read journal"), EmptyPages);
    EXPECT_EQ(First("use hair dryer on toothbrush"), "That just cannot be accomplished.");
    EXPECT_EQ(First("use hair dryer with toothbrush"), "I don't know how to do that.");
}

// The name becomes the test's name; the turns are typed in order, and unlocked is the expected
// outcome.
struct DialCase {
    const char* name;
    std::vector<std::string> turns;
    bool unlocked;
};

class SafeDialSequences : public SecondFloorItems,
                          public ::testing::WithParamInterface<DialCase> {};

// Dialling only ever affects the lock; the safe stays closed in every case.
TEST_P(SafeDialSequences, OnlyTheThreeTurnsInOrderUnlockTheSafe)
{
    for (const std::string& turn : GetParam().turns) Type(turn);
    // Compares "not locked" with the expected unlocked flag.
    EXPECT_EQ(!State().Find<Safe>()->HasState(ItemState::Locked), GetParam().unlocked);
    EXPECT_TRUE(State().Find<Safe>()->HasState(ItemState::Closed));
}

// The right combination is left 14, right 56, left 37. WrongThenRight shows that a wrong attempt
// does not spoil a later right one, and OutOfRange shows that 114 in place of 14 is not accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, SafeDialSequences,
    ::testing::Values(
        DialCase{"Right",
                 {"turn dial left to 14", "turn dial right to 56", "turn dial left to 37"},
                 true},
        DialCase{"WrongDirection",
                 {"turn dial left to 14", "turn dial left to 56", "turn dial left to 37"},
                 false},
        DialCase{"WrongThenRight",
                 {"turn dial left to 14", "turn dial left to 56", "turn dial left to 14",
                  "turn dial right to 56", "turn dial left to 37"},
                 true},
        DialCase{"OutOfOrder",
                 {"turn dial right to 56", "turn dial left to 14", "turn dial left to 37"},
                 false},
        DialCase{"TwoOfThree", {"turn dial left to 14", "turn dial right to 56"}, false},
        DialCase{"OutOfRange",
                 {"turn dial left to 114", "turn dial right to 56", "turn dial left to 37"},
                 false}),
    [](const ::testing::TestParamInfo<DialCase>& info) { return std::string(info.param.name); });

// The click line appears only with the third correct turn. Opening and taking the will then scores
// 10, but the envelope itself stays shut.
TEST_F(SecondFloorItems, TheSafeOpensAfterTheClickAndTheWillStaysSealed)
{
    EXPECT_TRUE(State().Find<Safe>()->HasState(ItemState::Locked));
    Type("turn dial left to 14");
    Type("turn dial right to 56");
    EXPECT_EQ(Type("turn dial left to 37"),
              (std::vector<std::string>{"You turn the safe dial left to 37.",
                                        "The safe dial makes a loud click."}));
    Type("open safe");
    EXPECT_FALSE(State().Find<Safe>()->HasState(ItemState::Closed));
    const int before = State().CurrentScore;
    Type("take envelope");
    // The 10 points come from taking the envelope, not from opening the safe.
    EXPECT_EQ(State().CurrentScore, before + 10);
    EXPECT_EQ(First("open envelope"),
              "You should just return to your law firm and let the big boys open this envelope. No "
              "need to touch it!");
}

}  // namespace
}  // namespace WexleyMansion::Game
