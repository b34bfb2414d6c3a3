// Tests of the engine's own commands (help, about, score, quit, restart, pull) and of the end
// of the game.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "FablewrightEngine/Commands/CommandContext.h"
#include "tests/FablewrightEngine/Execution/ExecutionWorld.h"

namespace FablewrightEngine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

const std::string Prompt = ">";
// Shown in place of ">" while a yes/no question waits for its answer.
const std::string QuestionPrompt = "[yes/no]? ";
const std::string QuitQuestion =
    "Are you sure you wish to quit the game? (Did you remember to {yellow}save{} your progress?) "
    "Answer yes or no please!";
const std::string RestartQuestion =
    "You will lose any current progress. Are you sure to wish to restart from the beginning? "
    "(yes/no)";

class BuiltInsTest : public Testing::HouseTest {
protected:
    // The play time from now on reads as exactly this many seconds.
    void PlayedFor(int32_t seconds)
    {
        // The clock is frozen at one instant, so no real time is added to the reading while the
        // test runs.
        const auto now = std::chrono::system_clock::now();
        GameContext::Instance().Clock = [now] { return now; };
        // The counter is restarted against the frozen instant before the stored seconds are set,
        // so the reading is exactly `seconds`.
        State().RestartTimeCounter();
        State().SetGameVariable("ElapsedSeconds", seconds);
    }
};

TEST_F(BuiltInsTest, HelpShowsTheGeneralHelpATopicOrWhyThereIsNone)
{
    // Topic lookup ignores case ("HELP Movement"). An unknown topic is named back in red, with a
    // pointer to the plain help command.
    const std::pair<const char*, const char*> cases[] = {
        {"help", "General help."},
        {"help movement", "Type a direction."},
        {"HELP Movement", "Type a direction."},
        {"help foo",
         "Could not find help topic {red}foo{} - try typing {yellow}help{} without arguments, and "
         "look for possible topics there."},
    };
    for (const auto& [line, answer] : cases) {
        EXPECT_THAT(Type(line), ElementsAre(answer, Prompt)) << line;
    }
    // None of the help requests costs a turn.
    EXPECT_EQ(State().CurrentTurn, 0);
}

TEST_F(BuiltInsTest, AboutNamesTheGameItsVersionItsCreditAndTheEngine)
{
    const std::vector<std::string> shown = Type("about");
    // Five lines are shown: title, version, credit, a line naming the engine, and the prompt.
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_THAT(std::vector<std::string>(shown.begin(), shown.begin() + 3),
                ElementsAre("{white}Fixture Manor{}", "Version 0.1", "(c) Fixture Authors"));
    // Only the engine's name is checked on this line, so the rest of its wording may change.
    EXPECT_THAT(shown[3], HasSubstr("Fablewright"));
    EXPECT_EQ(shown[4], Prompt);
}

TEST_F(BuiltInsTest, ScoreShowsPointsTurnsAndThePlayTime)
{
    // The score is set directly; the two waits make the turn count 2.
    State().CurrentScore = 3;
    Type("wait");
    Type("wait");
    // 74 is the fixture game's maximum; the tabs and newlines are part of the expected text.
    const std::string points =
        "You have achieved {yellow}3{} out\n\t\t\t\t\tof {yellow}74{} points\n\t\t\t\t\tduring "
        "{yellow}2{} turns.";
    // Units whose value is zero are left out. 0 s shows no units at all; 3725 = 1 h 2 min 5 s;
    // 86430 = 1 day 30 s, with hours and minutes dropped; 183660 = 2 days 3 h 1 min, with seconds
    // dropped.
    const std::pair<int32_t, const char*> cases[] = {
        {0, "You have been playing for."},
        {59, "You have been playing for {yellow}59{} seconds."},
        {3725,
         "You have been playing for {yellow}1{} hours {yellow}2{} minutes {yellow}5{} "
         "seconds."},
        {86430, "You have been playing for {yellow}1{} days {yellow}30{} seconds."},
        {2 * 86400 + 3 * 3600 + 60,
         "You have been playing for {yellow}2{} days {yellow}3{} hours {yellow}1{} minutes."},
    };
    for (const auto& [seconds, played] : cases) {
        PlayedFor(seconds);
        // Asking costs no turn, so a second score shows the same count.
        EXPECT_THAT(Type("score"), ElementsAre(points, played, Prompt)) << seconds;
    }
    // Five score requests later the count is still the 2 from the waits.
    EXPECT_EQ(State().CurrentTurn, 2);
}

TEST_F(BuiltInsTest, QuitAsksAndOnlyAYesStops)
{
    EXPECT_THAT(Type("quit"), ElementsAre(QuitQuestion, QuestionPrompt));
    // An empty answer asks the question again instead of counting as no.
    EXPECT_THAT(Type(""), ElementsAre(QuestionPrompt));
    EXPECT_THAT(Type("no"), ElementsAre("As you wish.", Prompt));
    EXPECT_TRUE(harness.Engine->IsEngineRunning);

    Type("quit");
    // "y" counts as yes, and quitting shows nothing more.
    EXPECT_THAT(Type("y"), IsEmpty());
    EXPECT_FALSE(harness.Engine->IsEngineRunning);
}

TEST_F(BuiltInsTest, RestartAsksAndAYesStartsAFreshWorld)
{
    // Changes to location, inventory, score and flags, so that the restart has something to undo.
    Type("take lamp");
    Type("north");
    State().CurrentScore = 4;
    State().SetGameFlag("BellRung");
    EXPECT_THAT(Type("restart"), ElementsAre(RestartQuestion, QuestionPrompt));
    EXPECT_THAT(Type(""), ElementsAre(QuestionPrompt));
    EXPECT_THAT(Type("no"), ElementsAre("As you wish.", Prompt));
    // Answering no leaves the world as it was.
    EXPECT_EQ(State().CurrentScore, 4);

    Type("restart");
    // A restart shows its banner and then the same intro and hall description as a new game.
    EXPECT_THAT(Type("yes"),
                ElementsAre("{yellow}Restart game ...{}", "", "#Fixture Manor\n\nYou arrive.", "",
                            "#Hall", "A bare hall.", "You see a lamp here.", Prompt));
    EXPECT_EQ(State().CurrentScore, 0);
    EXPECT_EQ(State().CurrentTurn, 0);
    EXPECT_FALSE(State().HasGameFlag("BellRung"));
    EXPECT_EQ(Player().Location, State().Find<Room>("Hall"));
    EXPECT_EQ(Object("Lamp").Container, State().Find<Room>("Hall"));
    EXPECT_EQ(harness.Engine->ParseMode(), EngineParseMode::Normal);
    // The new world answers commands.
    EXPECT_THAT(Type("take lamp"), ElementsAre("You take the lamp.", Prompt));
}

TEST_F(BuiltInsTest, PullWithoutAnObject)
{
    // Typed alone, "pull" is rejected by the parser, so the handler's own question is never
    // reached that way.
    EXPECT_THAT(Type("pull"), ElementsAre("I didn't really get that.", Prompt));
    harness.ClearRecords();
    // Called directly with an empty CommandContext, the handler asks for an object itself.
    harness.Engine->OnPull(CommandContext{});
    EXPECT_THAT(harness.Screen.Texts(), ElementsAre("What do you want to pull?"));
}

TEST_F(BuiltInsTest, TheEndShowsTheEpilogueAndScoreThenWaitsForEnter)
{
    // Pushing the parrot (a NotingItem) calls TheEnd; the butler is in the hall so that the rest
    // of the turn shows.
    Put("Parrot", "Hall");
    Bring("Butler", "Hall");
    PlayedFor(30);
    // The command that ends the game finishes its turn after the end texts; no prompt follows.
    EXPECT_THAT(Type("push parrot"),
                ElementsAre("The end.", "",
                            "You have achieved {yellow}0{} out\n\t\t\t\t\tof {yellow}74{} "
                            "points\n\t\t\t\t\tduring {yellow}0{} turns.",
                            "You have been playing for {yellow}30{} seconds.", "",
                            "Press ENTER to exit the game.", "The butler shuffles."));
    // The command that ended the game still counts as a turn.
    EXPECT_EQ(State().CurrentTurn, 1);
    EXPECT_EQ(harness.Engine->ParseMode(), EngineParseMode::WaitForReturn);
    EXPECT_TRUE(harness.Engine->IsEngineRunning);

    // ENTER stops the engine and shows nothing.
    EXPECT_THAT(Type(""), IsEmpty());
    EXPECT_FALSE(harness.Engine->IsEngineRunning);
    // The debug records hold only ">" for the ENTER that was typed.
    EXPECT_THAT(harness.Debug.Records(), ElementsAre(">"));
}

}  // namespace
}  // namespace FablewrightEngine
