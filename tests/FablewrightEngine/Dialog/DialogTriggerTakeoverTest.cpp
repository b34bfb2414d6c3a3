// Tests of game code run by a conversation's trigger that takes the engine out of that
// conversation: starting another conversation, or ending the game.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "tests/FablewrightEngine/Fixtures/EngineHarness.h"

namespace FablewrightEngine {
namespace {

using Testing::EngineHarness;

// Has no behaviour of its own; the harness builds it with a conversation, and the host finds it by
// type when the "Fetch" trigger fires.
class TestCook final : public Actor {
public:
    FW_CLASS(TestCook)
    TestCook() : Actor(ClassName) { ShortDescription = "cook"; }
};

// "Fetch" calls the cook into the conversation; "End" ends the game.
class TestHost final : public Actor {
public:
    FW_CLASS(TestHost)
    TestHost() : Actor(ClassName) { ShortDescription = "host"; }
    // The host scripts below contain the lines trigger [Fetch] and trigger [End]; the tests expect
    // the engine to hand those names to this method while the host's conversation is still
    // running.
    void OnEvent(const std::string& name) override
    {
        // Taken from the GameContext instance, so the harness must have set an engine there before
        // any conversation runs.
        Engine& engine = *GameContext::Instance().Engine;
        if (name == "Fetch") {
            // Starts the cook's conversation from inside the host's. The lookup finds the one
            // TestCook that HostAndCook adds, so a world built without it would dereference a
            // null.
            engine.StartDialog(GameContext::Instance().GameState->Find<TestCook>()->Dialog());
        } else if (name == "End") {
            // The ending is reached from inside the conversation; DialogEndsGameTest checks that
            // nothing of that conversation is shown after it.
            engine.TheEnd();
        }
    }
};

// The scripts are moved into the build lambda's captures because the harness runs build later,
// after this function has returned.
EngineHarness::Options HostAndCook(std::string hostScript, std::string cookScript)
{
    EngineHarness::Options options;
    options.build = [hostScript = std::move(hostScript),
                     cookScript = std::move(cookScript)](GameState& state) {
        // Supplies the Foyer room that the next line looks up.
        Testing::BuildFoyer(state);
        Room& foyer = *state.Find<Room>("Foyer");
        // The noun "host" lets "talk to host" resolve to this actor; the cook gets "cook" in the
        // same way.
        TestHost* host = state.AddItem(std::make_unique<TestHost>(), {"host"}, {});
        host->SetDialog(ActorDialog::Load(hostScript));
        // Both actors are placed in the Foyer with no direction of arrival.
        host->Enter(foyer, RoomDirections::None);
        TestCook* cook = state.AddItem(std::make_unique<TestCook>(), {"cook"}, {});
        cook->SetDialog(ActorDialog::Load(cookScript));
        cook->Enter(foyer, RoomDirections::None);
    };
    return options;
}

// The exact form of one spoken line, colour tags and trailing newline included, so screen output
// can be compared whole.
std::string Host(const std::string& text) { return "{cyan}The host says:{} " + text + "\n"; }
std::string Cook(const std::string& text) { return "{cyan}The cook says:{} " + text + "\n"; }

// The host's lines after the trigger must never be said: the conversation they belong to is over.
const char* const FetchAtOnce =
    ":start\nhost: I fetch the cook.\ntrigger [Fetch]\n"
    "host: Never said.\n@ Never offered. ->start\n";
// The trigger is only reached after the player chooses option 1; "exit" after it is never reached
// either.
const char* const FetchOnChoice =
    ":start\n@ Fetch the cook. ->fetch\n:fetch\n"
    "host: I fetch the cook.\ntrigger [Fetch]\nhost: Never said.\n"
    "exit\n";
// Leaves the cook's conversation open with one option, so the engine stays in dialog mode after
// the takeover until "1" is typed.
const char* const CookAsks = ":start\ncook: Yes?\n@ Nothing. ->bye\n:bye\nexit\n";
// Ends at once, so after the takeover the engine is already back at the normal ">" prompt.
const char* const CookBusy = ":start\ncook: Busy.\nexit\n";

struct TakeoverCase {
    // Also used as the test's name suffix by the lambda passed to INSTANTIATE_TEST_SUITE_P.
    const char* name;
    const char* hostScript;
    bool fetchOnChoice;  // the trigger comes after choosing option 1, not when talking
    const char* cookScript;
    // Compared to the whole tail of the output, so it also proves that "Never said." and "Never
    // offered." are missing.
    std::vector<std::string> shownAtTakeover;  // from the host's line before the trigger on
};

class DialogTakeoverTest : public testing::TestWithParam<TakeoverCase> {};

TEST_P(DialogTakeoverTest, AnotherConversationStartedByATriggerTakesOverAtOnce)
{
    const TakeoverCase& param = GetParam();
    EngineHarness harness(HostAndCook(param.hostScript, param.cookScript));
    // Starts the game built by HostAndCook.
    harness.Engine->StartNewGame(false);
    harness.Input("talk to host");
    // Chooses "Fetch the cook.", which leads to the trigger.
    if (param.fetchOnChoice) harness.Input("1");
    const std::vector<std::string> shown = harness.Screen.Output();
    // Output before the host's first line is skipped, so the game's intro text does not matter to
    // the comparison.
    const auto from = std::find(shown.begin(), shown.end(), Host("I fetch the cook."));
    ASSERT_NE(from, shown.end());
    EXPECT_EQ(std::vector<std::string>(from, shown.end()), param.shownAtTakeover);
    // Checked in all four cases, including those whose cook script has already exited.
    ASSERT_NE(harness.Engine->CurrentDialog, nullptr);

    // The cook's conversation goes on as any other and costs the one turn when it ends.
    for (int keys = 0; harness.Engine->ParseMode() == EngineParseMode::Dialog && keys < 3; ++keys) {
        // No turn passes while any conversation is still open.
        EXPECT_EQ(harness.State().CurrentTurn, 0);
        harness.Input("1");
    }
    // The loop stops after at most three keys, so a conversation that never ends fails here
    // instead of hanging. With CookBusy the engine is already in normal mode and the loop does not
    // run at all; with CookAsks a single "1" goes to :bye and exits.
    EXPECT_EQ(harness.Engine->ParseMode(), EngineParseMode::Normal);
    EXPECT_FALSE(harness.Screen.SingleDigitInput);
    // The host's conversation and the cook's together cost exactly one turn, not one turn each.
    EXPECT_EQ(harness.State().CurrentTurn, 1);
    // The prompt comes back only after the cook's conversation has ended.
    EXPECT_EQ(harness.Screen.Output().back(), ">");
}

// The suite covers two trigger points (when talking, on a choice) for each of the two cook
// scripts. With CookAsks the expected tail ends at the option list with no ">" because dialog mode
// goes on; with CookBusy it ends at the prompt.
INSTANTIATE_TEST_SUITE_P(
    Dialog, DialogTakeoverTest,
    testing::Values(
        TakeoverCase{"WhenTalkingCookAsks",
                     FetchAtOnce,
                     false,
                     CookAsks,
                     {Host("I fetch the cook."), "", Cook("Yes?"), "", "1. Nothing.", ""}},
        TakeoverCase{"OnAChoiceCookAsks",
                     FetchOnChoice,
                     true,
                     CookAsks,
                     {Host("I fetch the cook."), "", Cook("Yes?"), "", "1. Nothing.", ""}},
        TakeoverCase{"WhenTalkingCookLeaves",
                     FetchAtOnce,
                     false,
                     CookBusy,
                     {Host("I fetch the cook."), "", Cook("Busy."), "", ">"}},
        TakeoverCase{"OnAChoiceCookLeaves",
                     FetchOnChoice,
                     true,
                     CookBusy,
                     {Host("I fetch the cook."), "", Cook("Busy."), "", ">"}}),
    [](const testing::TestParamInfo<TakeoverCase>& info) { return std::string(info.param.name); });

struct EndCase {
    const char* name;
    const char* hostScript;
    // When true, the trigger is reached only after option 1 is chosen, as with fetchOnChoice.
    bool endOnChoice;
};

class DialogEndsGameTest : public testing::TestWithParam<EndCase> {};

TEST_P(DialogEndsGameTest, TheEndOfTheGameOutlastsTheConversationThatReachedIt)
{
    // The cook is built as well but is never spoken to here.
    EngineHarness harness(HostAndCook(GetParam().hostScript, CookBusy));
    harness.Engine->StartNewGame(false);
    harness.Input("talk to host");
    if (GetParam().endOnChoice) harness.Input("1");
    const std::vector<std::string> shown = harness.Screen.Output();
    const auto from = std::find(shown.begin(), shown.end(), Host("Farewell."));
    ASSERT_NE(from, shown.end());
    // Makes sure that from + 2 is in range before it is dereferenced.
    ASSERT_GT(shown.end() - from, 3);
    // "The end." comes two entries after the host's line, with one blank entry between them.
    EXPECT_EQ(*(from + 2), "The end.");
    // Nothing of the conversation follows the end, and no prompt.
    EXPECT_EQ(shown.back(), "Press ENTER to exit the game.");
    EXPECT_EQ(std::count(from, shown.end(), ">"), 0);
    // The engine waits for ENTER and does not go back to dialog or normal mode.
    EXPECT_EQ(harness.Engine->ParseMode(), EngineParseMode::WaitForReturn);
    EXPECT_FALSE(harness.Screen.SingleDigitInput);

    harness.ClearRecords();
    // In WaitForReturn any line, even a real command, only stops the engine: "look" shows nothing.
    harness.Input("look");
    EXPECT_FALSE(harness.Engine->IsEngineRunning);
    EXPECT_TRUE(harness.Screen.Output().empty());
}

// Each script puts "Never said." after the trigger and offers "Never offered."; the last-line
// check and the no-prompt check show that the conversation does not carry on after the end.
INSTANTIATE_TEST_SUITE_P(
    Dialog, DialogEndsGameTest,
    testing::Values(EndCase{"WhenTalking",
                            ":start\nhost: Farewell.\ntrigger [End]\nhost: Never said.\nexit\n"
                            "@ Never offered. ->start\n",
                            false},
                    EndCase{"OnAChoice",
                            ":start\n@ Go. ->go\n:go\nhost: Farewell.\ntrigger [End]\n"
                            "host: Never said.\n@ Never offered. ->go\nexit\n",
                            true}),
    [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace FablewrightEngine
