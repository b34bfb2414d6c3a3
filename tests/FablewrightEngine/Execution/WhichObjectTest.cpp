// Tests of the question which object was meant: answers, new commands in its place, and what
// keeps it open or closes it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/FablewrightEngine/Execution/ExecutionWorld.h"

namespace FablewrightEngine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string Prompt = ">";
const std::string KeyQuestion = "Which do you mean, the brass key or the iron key?";

class WhichObjectTest : public Testing::HouseTest {
protected:
    WhichObjectTest()
    {
        Put("BrassKey", "Hall");
        Put("IronKey", "Hall");
    }

    bool QuestionOpen() const
    {
        return harness.Engine->ParseMode() == EngineParseMode::MultiTargetObject &&
               harness.Engine->PreviousParsedCommand != nullptr;
    }
};

TEST_F(WhichObjectTest, TheAnswerRunsThePendingCommandAgainAndFailuresKeepItOpen)
{
    EXPECT_THAT(Type("take key"), ElementsAre(KeyQuestion, Prompt));
    // A noun alone, or another noun, leaves the pending command's own noun: the same question.
    EXPECT_THAT(Type("key"), ElementsAre(KeyQuestion, Prompt));
    EXPECT_THAT(Type("lamp"), ElementsAre(KeyQuestion, Prompt));
    EXPECT_THAT(Type("xyzzy"), ElementsAre("I didn't really get that.", Prompt));
    EXPECT_TRUE(QuestionOpen());
    // A new command that finds nothing costs its turn but leaves the question open.
    EXPECT_THAT(Type("read chest"), ElementsAre("I don't see that here.", Prompt));
    EXPECT_TRUE(QuestionOpen());
    EXPECT_EQ(State().CurrentTurn, 1);

    EXPECT_THAT(Type("brass"), ElementsAre("You take the brass key.", Prompt));
    EXPECT_EQ(harness.Engine->ParseMode(), EngineParseMode::Normal);
    EXPECT_EQ(harness.Engine->PreviousParsedCommand, nullptr);
    EXPECT_EQ(Object("BrassKey").Container, &Player());
    EXPECT_EQ(State().CurrentTurn, 2);
    // Closed: an adjective alone is no command.
    EXPECT_THAT(Type("iron"), ElementsAre("I didn't really get that.", Prompt));
}

TEST_F(WhichObjectTest, TheQuestionNamesOnlyWhatTheFilterKept)
{
    Put("BrassKey", "__Player__");
    Put("GoldKey", "Hall");
    EXPECT_THAT(Type("take key"),
                ElementsAre("Which do you mean, the iron key or the gold key?", Prompt));
    EXPECT_THAT(Type("gold"), ElementsAre("You take the gold key.", Prompt));
}

TEST_F(WhichObjectTest, AnAnswerThatFitsNothingFindsNothing)
{
    Type("take key");
    EXPECT_THAT(Type("gold"), ElementsAre("I don't see that here.", Prompt));
    EXPECT_EQ(harness.Engine->ParseMode(), EngineParseMode::Normal);
    EXPECT_EQ(State().CurrentTurn, 1);
}

TEST_F(WhichObjectTest, ANewCommandThatReachesExecutionClosesTheQuestion)
{
    struct Case {
        const char* line;
        std::vector<std::string> shown;
        EngineParseMode mode;
    };
    Bring("Butler", "Hall");
    const Case cases[] = {
        {"inventory",
         {"You are not carrying anything.", "The butler shuffles.", Prompt},
         EngineParseMode::Normal},
        {"score", {}, EngineParseMode::Normal},
        // The engine's own refusals after the objects were found close it too.
        {"break butler", {"You cannot do that.", Prompt}, EngineParseMode::Normal},
        {"again", {"Something is not quite right.", Prompt}, EngineParseMode::Normal},
        // A mode the new command sets stays.
        {"quit", {}, EngineParseMode::YesNo},
        {"talk to butler", {}, EngineParseMode::Dialog},
    };
    for (const Case& c : cases) {
        harness.Engine->SetNormalParseMode();
        Type("take key");
        ASSERT_TRUE(QuestionOpen());
        const std::vector<std::string> shown = Type(c.line);
        if (!c.shown.empty()) {
            EXPECT_EQ(shown, c.shown) << c.line;
        }
        EXPECT_EQ(harness.Engine->ParseMode(), c.mode) << c.line;
        EXPECT_EQ(harness.Engine->PreviousParsedCommand, nullptr) << c.line;
    }
    // The quit question asked in place of the answer is open with its own prompt.
    harness.Engine->SetNormalParseMode();
    Type("take key");
    EXPECT_EQ(Type("quit").back(), "[yes/no]? ");
}

TEST_F(WhichObjectTest, WalkingAwayClosesTheQuestion)
{
    Type("take key");
    Type("north");
    EXPECT_EQ(Player().Location, State().Find<Room>("Garden"));
    EXPECT_EQ(harness.Engine->ParseMode(), EngineParseMode::Normal);
    EXPECT_EQ(harness.Engine->PreviousParsedCommand, nullptr);
}

TEST_F(WhichObjectTest, ANewQuestionReplacesTheOldOne)
{
    Bring("Butler", "Hall");
    Bring("Maid", "Hall");
    Type("take key");
    EXPECT_THAT(Type("talk to servant"),
                ElementsAre("Which do you mean, the butler or the maid?", Prompt));
    // The answer now belongs to the servants, none of whom is iron.
    EXPECT_THAT(Type("iron"), ElementsAre("I don't see that here.", "The butler shuffles.",
                                          "The maid shuffles.", Prompt));
    EXPECT_EQ(Object("IronKey").Container, State().Find<Room>("Hall"));
}

TEST_F(WhichObjectTest, TheIndirectObjectIsAskedForAndTheWholeCommandRunsAgain)
{
    Put("Chest", "Hall");
    EXPECT_THAT(Type("unlock chest with key"), ElementsAre(KeyQuestion, Prompt));
    EXPECT_EQ(harness.Engine->ParseMode(), EngineParseMode::MultiTargetIndirectObject);
    EXPECT_THAT(Type("key"), ElementsAre(KeyQuestion, Prompt));
    EXPECT_THAT(
        Type("iron key"),
        ElementsAre("That makes no sense, you cannot unlock the chest with the iron key.", Prompt));
    EXPECT_EQ(harness.Engine->ParseMode(), EngineParseMode::Normal);
    EXPECT_EQ(State().CurrentTurn, 1);
}

TEST_F(WhichObjectTest, TheAnswerIsLoggedAndTheQuestionIsNotRepeated)
{
    Type("take key");
    EXPECT_THAT(Type(""), ElementsAre(Prompt));
    EXPECT_TRUE(QuestionOpen());
    harness.ClearRecords();
    harness.Input("iron");
    EXPECT_THAT(harness.Debug.Records(), ElementsAre(">iron", "You take the iron key."));
    EXPECT_THAT(harness.Screen.Titles(), IsEmpty());
}

}  // namespace
}  // namespace FablewrightEngine
