// Tests of what the butler, the maid and the dog do on their own while the player is with them,
// with the random generator seeded for each draw.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/WexleyMansion.Game/Actors/ActorsWorld.h"

namespace WexleyMansion::Game::Testing {
namespace {

// The hint marks the command in yellow, using the {yellow}…{} markup.
const std::string TalkHint =
    "You might want to {yellow}talk to the butler{}, maybe he has something interesting to say?";

// A value forced as the generator's next draw, paired with the texts that one idle call must show.
struct Draw {
    int32_t value;
    std::vector<std::string> shown;
};

class ActorIdleTest : public ActorsTest {
protected:
    // Calls OnIdle directly, so no turn passes between draws, and clears the records before each
    // call so every draw is compared on its own.
    void ExpectRemarks(FablewrightEngine::Actor& actor, const std::vector<Draw>& draws)
    {
        for (const Draw& draw : draws) {
            SCOPED_TRACE(draw.value);
            NextDrawIs(draw.value);
            harness.ClearRecords();
            actor.OnIdle();
            EXPECT_EQ(Shown(), draw.shown);
        }
    }
};

TEST_F(ActorIdleTest, TheFirstTurnWithTheButlerAlwaysHintsAtTalkingToHim)
{
    Present<Butler>();
    EXPECT_EQ(Type("wait"), (std::vector<std::string>{"Time passes.", TalkHint}));
    // The flag records that the hint has been given, so it is not repeated.
    EXPECT_TRUE(Flag("__$_Butler.ButlerTalkHint"));

    // Whatever the generator would have drawn, the hint takes the turn and draws nothing.
    Butler& butler = Get<Butler>();
    // Unsetting the flag re-arms the hint; copying the generator before the call and comparing it
    // afterwards proves OnIdle consumed no random number.
    for (int32_t value : {0, 45, 99}) {
        butler.UnsetItemFlag("ButlerTalkHint");
        NextDrawIs(value);
        const std::mt19937 before = State().Random();
        harness.ClearRecords();
        butler.OnIdle();
        EXPECT_EQ(Shown(), std::vector<std::string>{TalkHint}) << value;
        EXPECT_TRUE(State().Random() == before) << value;
    }
}

TEST_F(ActorIdleTest, TheAwakeButlerWatchesYawnsOrDoesNothing)
{
    Butler& butler = Present<Butler>();
    // This first call uses up the talk hint, so the draws that follow produce ordinary remarks.
    butler.OnIdle();
    const std::string looking = "The butler is looking at you.";
    const std::string narrows = "The butler narrows his eyes and is observing your every move.";
    const std::string yawns = "The butler yawns in boredom.";
    // The rows test both edges of each band: 0–29 looks, 30–59 narrows his eyes, 60–79 yawns and
    // 80–99 shows nothing.
    ExpectRemarks(butler, {{0, {looking}},
                           {29, {looking}},
                           {30, {narrows}},
                           {59, {narrows}},
                           {60, {yawns}},
                           {79, {yawns}},
                           {80, {}},
                           {99, {}}});
}

TEST_F(ActorIdleTest, TheSleepingButlerSnoresNowAndThen)
{
    Butler& butler = Present<Butler>();
    // The "Drugged" event is sent straight to the butler, so he sleeps without waiting out the
    // countdown.
    butler.OnEvent("Drugged");
    const std::string snores = "The sleeping butler is snoaring loudly.";
    // A draw of 0–39 snores and 40–99 is silent; no talk hint appears even on the first idle call.
    ExpectRemarks(butler, {{0, {snores}}, {39, {snores}}, {40, {}}, {99, {}}});
    EXPECT_FALSE(Flag("__$_Butler.ButlerTalkHint"));
}

TEST_F(ActorIdleTest, TheMaidCleans)
{
    Maid& maid = Present<Maid>();
    const std::string mops = "The maid mops the floor.";
    const std::string sweeps = "The maid sweeps the floor.";
    const std::string dusts = "The maid cleans some dust.";
    // The three chores each take a band of 25 values, and 75–99 shows nothing.
    ExpectRemarks(maid, {{0, {mops}},
                         {24, {mops}},
                         {25, {sweeps}},
                         {49, {sweeps}},
                         {50, {dusts}},
                         {74, {dusts}},
                         {75, {}},
                         {99, {}}});
}

TEST_F(ActorIdleTest, TheDogIsQuietWithoutTheShovelAndTheOthersNeverRemark)
{
    Dog& dog = Present<Dog>();
    Gardener& gardener = Present<Gardener>();
    LordWexley& lord = Present<LordWexley>();
    dog.OnIdle();
    gardener.OnIdle();
    lord.OnIdle();
    EXPECT_EQ(Shown(), std::vector<std::string>{});
    // Without the shovel the dog says nothing and does not set its chewing flag.
    EXPECT_FALSE(Flag("__$_Dog.ShovelChewing"));
}

}  // namespace
}  // namespace WexleyMansion::Game::Testing
