// Tests of what costs a turn, and of what happens when one passes: the other actors in the
// room act and due timed events fire.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/FablewrightEngine/Execution/ExecutionWorld.h"

namespace FablewrightEngine {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

const std::string Prompt = ">";
const std::string Shuffles = "The butler shuffles.";

using TurnsTest = Testing::HouseTest;

TEST_F(TurnsTest, WhatCostsATurn)
{
    struct Case {
        const char* line;
        // The first text of the answer; empty: not checked.
        std::string answer;
        bool turn;
    };
    // Unparsed lines, ambiguity questions, refusals such as "break butler", and the game's own
    // commands cost no turn. Failed lookups, bad exits and refusals from an object's own handler
    // cost one.
    const Case cases[] = {
        {"xyzzy", "I didn't really get that.", false},
        {"pull", "I didn't really get that.", false},
        {"take key", "You already have every such object in your posession.", true},
        {"read chest", "I don't see that here.", true},
        {"unlock lamp with chest", "I don't see that here.", true},
        {"read servant", "Which do you mean, the maid or the butler?", false},
        {"read lamp", "The lamp is not something you can read.", true},
        {"take butler",
         "The butler does not want to get picked up by you or anyone else for that matter.", true},
        {"break butler", "You cannot do that.", false},
        {"look", "#Hall", true},
        {"inventory", "", true},
        {"wait", "", true},
        {"z", "", true},
        {"exits", "The only exit you see is {yellow}north{}", true},
        {"west", "You cannot go that way!", true},
        {"help", "General help.", false},
        {"about", "{white}Fixture Manor{}", false},
        {"score", "", false},
        {"save", "", false},
        {"restart", "", false},
        {"quit", "", false},
        {"again", "Something is not quite right.", false},
        {"g", "Something is not quite right.", false},
    };
    // With both keys carried, "take key" hits the filter's all-carried message.
    Put("BrassKey", "__Player__");
    Put("IronKey", "__Player__");
    // The maid and the butler share the noun "servant", so "read servant" asks which one is meant.
    Bring("Maid", "Hall");
    Bring("Butler", "Hall");
    for (const Case& c : cases) {
        // Clears any question left pending by the previous line (ambiguity, quit, restart), so
        // each line is parsed as a new command.
        harness.Engine->SetNormalParseMode();
        const int turn = State().CurrentTurn;
        const std::vector<std::string> shown = Type(c.line);
        ASSERT_FALSE(shown.empty()) << c.line;
        if (!c.answer.empty()) {
            EXPECT_EQ(shown.front(), c.answer) << c.line;
        }
        EXPECT_EQ(State().CurrentTurn, turn + (c.turn ? 1 : 0)) << c.line;
        // The other actors act exactly when a turn passes.
        if (c.turn) {
            // The butler is in the hall, so his line marks exactly the turns that passed.
            EXPECT_THAT(shown, Contains(Shuffles)) << c.line;
        } else {
            EXPECT_THAT(shown, Not(Contains(Shuffles))) << c.line;
        }
    }
}

TEST_F(TurnsTest, ActorsActInTheRoomsOrderAndThenTheDueEventsFire)
{
    Bring("Maid", "Hall");
    Bring("Butler", "Hall");
    // Sending the butler out and back puts him after the maid in the room's order.
    Bring("Butler", "Garden");
    Bring("Butler", "Hall");
    // Due in one turn, so it fires at the end of the next turn, after the actors have acted.
    Object("Parrot").SetTrigger("Squawk", 1);
    EXPECT_THAT(Type("read chest"), ElementsAre("I don't see that here.", "The maid shuffles.",
                                                "The butler shuffles.", "Squawk!", Prompt));
}

TEST_F(TurnsTest, AnActorThatComesOrGoesDuringTheTurnsDoesNotChangeWhoActs)
{
    auto* butler = State().Find<Testing::NotingActor>("Butler");
    Bring("Butler", "Hall");
    // The maid joins during the turn but does not act in it, because who acts is settled before
    // any actor acts.
    butler->AfterIdle = [this] { Bring("Maid", "Hall"); };
    EXPECT_THAT(Type("wait"), Contains(Shuffles));
    EXPECT_THAT(harness.Screen.Texts(), Not(Contains("The maid shuffles.")));

    // Now the maid acts first and sends the butler away; he had his place in this turn's list.
    butler->AfterIdle = nullptr;
    Bring("Butler", "Garden");
    Bring("Butler", "Hall");
    // The maid now acts first and sends the butler away, yet he still acts this turn.
    State().Find<Testing::NotingActor>("Maid")->AfterIdle = [this] { Bring("Butler", "Garden"); };
    const std::vector<std::string> shown = Type("wait");
    EXPECT_THAT(shown, Contains("The maid shuffles."));
    EXPECT_THAT(shown, Contains(Shuffles));
}

TEST_F(TurnsTest, AConversationCostsOneTurnWhenItEnds)
{
    Bring("Butler", "Hall");
    const std::vector<std::string> talk = Type("talk to butler");
    // Opening a conversation lets no turn pass.
    EXPECT_THAT(talk, Not(Contains(Shuffles)));
    EXPECT_EQ(State().CurrentTurn, 0);
    const std::vector<std::string> bye = Type("1");
    EXPECT_EQ(State().CurrentTurn, 1);
    // The whole conversation costs exactly one turn, so the butler shuffles once.
    EXPECT_EQ(std::ranges::count(bye, Shuffles), 1);
    EXPECT_EQ(bye.back(), Prompt);
}

}  // namespace
}  // namespace FablewrightEngine
