// Tests of conversations: running a butler's script through the engine, choosing options by key,
// and the script faults that only show when a conversation runs into them.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FablewrightEngine/Dialog/ActorDialog.h"
#include "FablewrightEngine/Engine.h"
#include "FablewrightEngine/EngineDialogRunner.h"
#include "FablewrightEngine/GameContext.h"
#include "FablewrightEngine/GameEntities/Actor.h"
#include "FablewrightEngine/GameEntities/Room.h"
#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/Utils/Errors.h"
#include "tests/FablewrightEngine/Fixtures/EngineHarness.h"

namespace FablewrightEngine {
namespace {

using Testing::EngineHarness;

// Answers a triggered event on the spot, so a test sees where in the conversation it arrived.
class TestButler final : public Actor {
public:
    FW_CLASS(TestButler)
    TestButler() : Actor(ClassName) { ShortDescription = "butler"; }
    void OnEvent(const std::string& name) override
    {
        // Printing at once puts "<name>" between the lines said before and after the trigger.
        GameContext::Instance().Engine->Say("<" + name + ">");
        // Trigger [Bell] sets "BellRung", which is the flag the news section's guard tests.
        GameContext::Instance().GameState->SetGameFlag(name + "Rung");
    }
};

// The first talk introduces the butler (the ifnot guard passes), later ones greet him again
// (it fails into "again"). In main the once-option is the second instruction.
const char* const ButlerScript = R"(# The butler, for tests.
:start
ifnot [Introduced]
butler: Good evening, sir.
set [Introduced]
goto main
:again
butler: Welcome back.
goto main
:main
butler: How may I help?
@ Who are you? ->who {once}
@ Any news? ->news [Introduced]
@ Forget me. ->forget ![Forgotten]
@ Goodbye. ->bye
:who
butler: I am the butler.
goto main
:news
if [BellRung]
butler: The bell rang already.
goto main
:ringbell
butler: Listen.
trigger [Bell]
butler: That was the bell.
goto main
:forget
unset [Introduced]
set [Forgotten]
goto main
:bye
butler: Good day.
exit
butler: Mind the step.
@ Wait! ->main
)";

// Each actor line ends in a newline, and every shown line is followed by an empty text in the
// outputs.
std::string Line(const std::string& text) { return "{cyan}The butler says:{} " + text + "\n"; }
std::string YouSay(const std::string& text) { return "{yellow}You say:{} " + text; }

// Load runs while the game is built, so scripts that cannot load fail there; the fault tests
// therefore use scripts that load and fail only when run. The butler is added under the key
// "butler" but placed in no room.
EngineHarness::Options WithButler(std::string script)
{
    EngineHarness::Options options;
    options.build = [script = std::move(script)](GameState& state) {
        Testing::BuildFoyer(state);
        TestButler* butler = state.AddItem(std::make_unique<TestButler>(), {"butler"}, {});
        butler->SetDialog(ActorDialog::Load(script));
    };
    return options;
}

// Each test gets a fresh harness, so no flags carry over between tests.
class DialogRunnerTest : public testing::Test {
protected:
    DialogRunnerTest() : harness(WithButler(ButlerScript)) {}

    TestButler& Butler() const { return *harness.State().Find<TestButler>(); }
    // Starts the conversation directly instead of through the talk command, which is why turns
    // stay at 0 in these tests.
    void Talk() { harness.Engine->StartDialog(Butler().Dialog()); }
    // Chooses an option by its key and gives back what the screen showed for it.
    std::vector<std::string> Press(const std::string& key)
    {
        // Clearing first keeps the returned output limited to what this key produced.
        harness.ClearRecords();
        harness.Input(key);
        return harness.Screen.Output();
    }
    // Keys are the shown numbers, so they are renumbered from 1 once options are hidden.
    std::map<int32_t, std::string> Options() const
    {
        return harness.Engine->CurrentDialog->CurrentOptions();
    }

    EngineHarness harness;
};

// The numbered option list goes to the screen only; the debug log gets the spoken lines without
// it.
TEST_F(DialogRunnerTest, FirstRunSpeaksSetsFlagsAndListsTheOfferedOptionsOnScreenOnly)
{
    Talk();
    const std::vector<std::string> lines = {Line("Good evening, sir."), "", Line("How may I help?"),
                                            ""};
    std::vector<std::string> shown = lines;
    shown.insert(shown.end(),
                 {"1. Who are you?", "2. Any news?", "3. Forget me.", "4. Goodbye.", ""});
    EXPECT_EQ(harness.Screen.Output(), shown);
    EXPECT_EQ(harness.Debug.Records(), lines);
    EXPECT_TRUE(harness.State().HasGameFlag("Introduced"));
    EXPECT_EQ(harness.Engine->ParseMode(), EngineParseMode::Dialog);
    EXPECT_TRUE(harness.Screen.SingleDigitInput);
    EXPECT_TRUE(harness.Engine->CurrentDialog->HasDialog());
    EXPECT_EQ(harness.State().CurrentTurn, 0);
}

TEST_F(DialogRunnerTest, ChosenOnceOptionIsSaidLoggedRememberedByPositionAndGoneForGood)
{
    Talk();
    EXPECT_EQ(Press("1"),
              (std::vector<std::string>{YouSay("Who are you?"), "", Line("I am the butler."), "",
                                        Line("How may I help?"), "", "1. Any news?",
                                        "2. Forget me.", "3. Goodbye.", ""}));
    EXPECT_EQ(harness.Debug.Records(),
              (std::vector<std::string>{">1", YouSay("Who are you?"), "", Line("I am the butler."),
                                        "", Line("How may I help?"), ""}));
    // Named by the section and the position among all of its instructions, not by the actor.
    EXPECT_TRUE(harness.State().HasGameFlag("__$_main_2"));

    // A new conversation starts at the first section; the guard now sends it to "again".
    harness.ClearRecords();
    // Introduced is now set, so the ifnot guard fails and the run falls into "again".
    Talk();
    EXPECT_EQ(harness.Screen.Texts().front(), Line("Welcome back."));
    EXPECT_EQ(Options(), (std::map<int32_t, std::string>{
                             {1, "Any news?"}, {2, "Forget me."}, {3, "Goodbye."}}));
}

// Option 2 is offered because the first run set Introduced; on this first run BellRung is not yet
// set, so the news guard fails.
TEST_F(DialogRunnerTest, TriggerReachesTheActorAtOnceAndItsAnswerCountsInTheSameRun)
{
    Talk();
    const std::vector<std::string> first = Press("2");
    ASSERT_GE(first.size(), 7u);
    // The failed guard in "news" falls through into "ringbell".
    EXPECT_EQ(std::vector<std::string>(first.begin(), first.begin() + 7),
              (std::vector<std::string>{YouSay("Any news?"), "", Line("Listen."), "", "<Bell>",
                                        Line("That was the bell."), ""}));
    // The actor's answer set a flag, so the guard now passes.
    const std::vector<std::string> second = Press("2");
    // second[2] comes after the player's line and its empty text.
    ASSERT_GE(second.size(), 3u);
    EXPECT_EQ(second[2], Line("The bell rang already."));
}

// Forget unsets Introduced, which hides "Any news?", and sets Forgotten, which hides "Forget me.";
// only two options remain.
TEST_F(DialogRunnerTest, UnsetAndNegatedConditionsTakeEffectWithinTheRun)
{
    Talk();
    Press("3");
    EXPECT_FALSE(harness.State().HasGameFlag("Introduced"));
    // Unset keeps the flag with a false value instead of removing it.
    EXPECT_TRUE(harness.State().Flags().Contains("Introduced"));  // stored as false
    EXPECT_EQ(Options(), (std::map<int32_t, std::string>{{1, "Who are you?"}, {2, "Goodbye."}}));
}

// After exit the rest of the section still runs, so "Mind the step." is said, but the "Wait!"
// option is never offered and the prompt ">" replaces the option list.
TEST_F(DialogRunnerTest, ExitRunsTheRestOfItsSectionAndEndsTheConversation)
{
    Talk();
    EXPECT_EQ(Press("4"), (std::vector<std::string>{YouSay("Goodbye."), "", Line("Good day."), "",
                                                    Line("Mind the step."), "", ">"}));
    EXPECT_TRUE(harness.Engine->CurrentDialog->HasExited);
    EXPECT_FALSE(harness.Engine->CurrentDialog->HasDialog());
    EXPECT_EQ(harness.Engine->ParseMode(), EngineParseMode::Normal);
    EXPECT_FALSE(harness.Screen.SingleDigitInput);
}

TEST_F(DialogRunnerTest, KeysThatAreNoOptionOnlyGetTheSelectionMessage)
{
    Talk();
    const std::string message = "Please select a number from the selection presented.";
    // Letters, zero, numbers past the four options, negatives and punctuation all get only the
    // message, logged after the key.
    for (const std::string key : {"a", "0", "5", "-1", "9", "!"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(Press(key), std::vector<std::string>{message});
        EXPECT_EQ(harness.Debug.Records(), (std::vector<std::string>{">" + key, message}));
        EXPECT_EQ(harness.Engine->ParseMode(), EngineParseMode::Dialog);
    }
    // A blank key is no input at all: nothing shown, not even a prompt.
    EXPECT_TRUE(Press(" ").empty());
    EXPECT_EQ(Options().size(), 4u);
    EXPECT_EQ(harness.State().CurrentTurn, 0);
    // The conversation is unchanged after the bad keys: the fourth option still ends it.
    EXPECT_EQ(Press("4").front(), YouSay("Goodbye."));
}

// A conversation costs one turn, counted when it ends, however many options were chosen.
struct TurnCase {
    const char* name;
    const char* script;
    // The loop below presses "1" this many times; zero means the talk command alone ends the
    // conversation.
    int keys;  // choices the conversation takes before it exits
};

class DialogTurnTest : public testing::TestWithParam<TurnCase> {};

TEST_P(DialogTurnTest, TalkingCostsOneTurnWhenTheConversationEnds)
{
    EngineHarness::Options options = WithButler(GetParam().script);
    const auto build = options.build;
    // Wraps the usual build to move the butler into the foyer, so "talk to butler" finds him.
    options.build = [build](GameState& state) {
        build(state);
        state.Find<TestButler>()->Enter(*state.Find<Room>("Foyer"), RoomDirections::None);
    };
    EngineHarness harness(options);
    harness.Engine->StartNewGame(false);
    harness.Input("talk to butler");
    int keys = 0;
    // Each key that keeps the conversation going costs nothing; the one that ends it counts.
    while (harness.Engine->ParseMode() == EngineParseMode::Dialog && keys < 5) {
        EXPECT_EQ(harness.State().CurrentTurn, 0);
        harness.ClearRecords();
        harness.Input("1");
        ++keys;
    }
    EXPECT_EQ(keys, GetParam().keys);
    EXPECT_EQ(harness.State().CurrentTurn, 1);
    EXPECT_EQ(harness.Screen.Output().back(), ">");
}

// Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Dialog, DialogTurnTest,
    testing::Values(TurnCase{"ExitsAtOnce", ":start\nbutler: Not now.\nexit\n", 0},
                    TurnCase{"AfterOneChoice", ":start\n@ Hello. ->bye\n:bye\nexit\n", 1},
                    TurnCase{"AfterTwoChoices",
                             ":start\n@ Hello. ->more\n:more\n@ And? ->bye\n:bye\nexit\n", 2}),
    [](const testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.name); });

// Here the exit happens inside StartDialog, so no prompt is shown and the turn stays at 0; through
// the talk command the ExitsAtOnce case above counts it.
TEST(DialogRunnerOnceTest, ExitInTheFirstRunLeavesTheTurnToTheTalkCommand)
{
    EngineHarness harness(WithButler(":start\nbutler: Not now.\nexit\n@ Why? ->start\n"));
    TestButler& butler = *harness.State().Find<TestButler>();
    harness.Engine->StartDialog(butler.Dialog());
    EXPECT_EQ(harness.Screen.Output(),
              (std::vector<std::string>{"{cyan}The butler says:{} Not now.\n", ""}));
    EXPECT_EQ(harness.Engine->ParseMode(), EngineParseMode::Normal);
    EXPECT_FALSE(harness.Screen.SingleDigitInput);
    EXPECT_EQ(harness.State().CurrentTurn, 0);
}

TEST(DialogRunnerOnceTest, AnActorWithoutScriptDoesNotStartAConversation)
{
    EngineHarness harness;
    // A null dialog leaves CurrentDialog null and shows nothing.
    harness.Engine->StartDialog(nullptr);
    EXPECT_EQ(harness.Engine->ParseMode(), EngineParseMode::Normal);
    EXPECT_EQ(harness.Engine->CurrentDialog, nullptr);
    EXPECT_TRUE(harness.Screen.Output().empty());
}

// Scripts that load but fail only when run, each with the error it must raise.
struct ScriptFault {
    const char* name;
    const char* script;
    enum { KeyNotFound, OutOfRange, InvalidOperation } error;
};

class DialogScriptFaultTest : public testing::TestWithParam<ScriptFault> {};

TEST_P(DialogScriptFaultTest, RaisesWhenTheConversationRunsIntoIt)
{
    EngineHarness harness(WithButler(GetParam().script));
    ActorDialog* dialog = harness.State().Find<TestButler>()->Dialog();
    // EXPECT_THROW needs the exception type in the source, hence one branch per kind.
    switch (GetParam().error) {
        case ScriptFault::KeyNotFound:
            EXPECT_THROW(harness.Engine->StartDialog(dialog), KeyNotFoundError);
            break;
        case ScriptFault::OutOfRange:
            EXPECT_THROW(harness.Engine->StartDialog(dialog), ArgumentOutOfRangeError);
            break;
        case ScriptFault::InvalidOperation:
            EXPECT_THROW(harness.Engine->StartDialog(dialog), InvalidOperationError);
            break;
    }
}

// Cases: a goto to a missing label; a jump into an empty section; an empty first section; a
// failing guard with no section after it to fall into; gotos that loop without speaking; and a
// loop that returns to a through the goto after its option.
INSTANTIATE_TEST_SUITE_P(
    Dialog, DialogScriptFaultTest,
    testing::Values(
        ScriptFault{"GotoWithoutSection", ":a\ngoto b\n", ScriptFault::KeyNotFound},
        ScriptFault{"EmptySection", ":a\ngoto b\n:b\n", ScriptFault::OutOfRange},
        ScriptFault{"EmptyFirstSection", ":a\n:b\nexit\n", ScriptFault::OutOfRange},
        ScriptFault{"GuardFailsInLastSection", ":a\nif [Never]\nexit\n", ScriptFault::OutOfRange},
        ScriptFault{"JumpsForever", ":a\nset [X]\ngoto b\n:b\ngoto a\n",
                    ScriptFault::InvalidOperation},
        ScriptFault{"OptionsForever", ":a\n@ Again ->a\ngoto a\n", ScriptFault::InvalidOperation}),
    [](const testing::TestParamInfo<ScriptFault>& info) { return std::string(info.param.name); });

// The loop speaks, so it ends on a limit of spoken lines rather than on the jump check.
TEST(DialogRunnerOnceTest, ALoopThatSpeaksIsStoppedAfterAFewHundredLines)
{
    EngineHarness harness(WithButler(":a\nbutler: Again.\ngoto a\n"));
    EXPECT_THROW(harness.Engine->StartDialog(harness.State().Find<TestButler>()->Dialog()),
                 InvalidOperationError);
    // Each line is said with an empty text after it.
    EXPECT_GT(harness.Screen.Texts().size(), 200u);
    // Each line adds two texts, so these bounds put the limit between 100 and 500 lines.
    EXPECT_LE(harness.Screen.Texts().size(), 1000u);
}

// The option is said and its once flag "__$_a_1" set before the missing target makes the key fail.
TEST(DialogRunnerOnceTest, OptionWithoutTargetFailsAfterItWasSaidAndRemembered)
{
    EngineHarness harness(WithButler(":a\n@ Hmm. {once}\n"));
    harness.Engine->StartDialog(harness.State().Find<TestButler>()->Dialog());
    harness.ClearRecords();
    EXPECT_THROW(harness.Input("1"), InvalidOperationError);
    EXPECT_EQ(harness.Screen.Texts().front(), YouSay("Hmm."));
    EXPECT_TRUE(harness.State().HasGameFlag("__$_a_1"));
}

// The dialog belongs to no actor, so its first actor line raises instead of speaking.
TEST(DialogRunnerOnceTest, ScriptGivenToNoActorFailsAtItsFirstLineInsteadOfCrashing)
{
    EngineHarness harness;
    const std::unique_ptr<ActorDialog> dialog = ActorDialog::Load(":a\nbutler: Hello.\nexit\n");
    EXPECT_THROW(harness.Engine->StartDialog(dialog.get()), InvalidOperationError);
}

}  // namespace
}  // namespace FablewrightEngine
