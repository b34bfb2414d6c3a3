// Tests of the engine's core: construction, input by mode, prompts, yes/no answers, the error
// path, output and the window title.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FablewrightEngine/Commands/AllVerbs.h"
#include "FablewrightEngine/Commands/GameDictionary.h"
#include "FablewrightEngine/Commands/ParsedCommand.h"
#include "FablewrightEngine/Dialog/ActorDialog.h"
#include "FablewrightEngine/Engine.h"
#include "FablewrightEngine/EngineDialogRunner.h"
#include "FablewrightEngine/GameContext.h"
#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "FablewrightEngine/GameEntities/Room.h"
#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/Utils/Errors.h"
#include "tests/FablewrightEngine/Fixtures/EngineHarness.h"

namespace FablewrightEngine {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using Testing::EngineHarness;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using Kind = Testing::RecordingDebugService::Kind;

// The prompt after an input in the Normal and both multi-target modes; YesNo uses QuestionPrompt,
// while Dialog and WaitForReturn show no prompt.
const std::string Prompt = ">";
const std::string QuestionPrompt = "[yes/no]? ";

// Quotes a present input and writes "absent" for none, so a failure message tells an empty string
// apart from no input.
std::string Show(const std::optional<std::string>& input)
{
    return input ? "\"" + *input + "\"" : "absent";
}

// The build callback looks up the help topic while the world is being built, proving topics set by
// configure are in the dictionary before Build runs; the engine initializes the game once and
// shows nothing yet.
TEST(EngineConstructionTest, BuildsTheWorldAfterTheVocabularyAndRegistersTheBuiltIns)
{
    bool topicKnownWhileBuilding = false;
    EngineHarness::Options options;
    options.build = [&](GameState& state) {
        topicKnownWhileBuilding =
            GameContext::Instance().Dictionary->Find("movement", WordType::HelpTopic) != nullptr;
        Testing::BuildFoyer(state);
    };
    options.configure = [](Testing::FixtureGame& game) {
        game.Topics.Set("movement", "Type a direction.");
    };
    EngineHarness harness(options);
    Engine& engine = *harness.Engine;
    GameContext& context = GameContext::Instance();

    EXPECT_TRUE(topicKnownWhileBuilding);
    EXPECT_EQ(harness.Game.InitializeCalls, 1);
    EXPECT_TRUE(engine.IsEngineRunning);
    EXPECT_EQ(engine.ParseMode(), EngineParseMode::Normal);
    EXPECT_EQ(&engine.Context(), &context);
    EXPECT_EQ(context.Engine, &engine);
    EXPECT_EQ(context.Game, &harness.Game);
    EXPECT_EQ(harness.State().MaxScore, 74);
    ASSERT_NE(harness.State().Player, nullptr);
    EXPECT_EQ(harness.State().Player->Location, nullptr);
    EXPECT_EQ(harness.State().GetGameVariable("ElapsedSeconds"), "0");
    EXPECT_TRUE(harness.State().IsGameVariableSet("StartTime"));
    // Each of the eight built-in verbs needs a nonzero id and a handler; together with the size
    // check below, no other handler may be registered.
    for (int32_t verb : {AllVerbs::Quit, AllVerbs::About, AllVerbs::Score, AllVerbs::Pull,
                         AllVerbs::Help, AllVerbs::Save, AllVerbs::Load, AllVerbs::Restart}) {
        EXPECT_NE(verb, 0);
        EXPECT_TRUE(engine.OnCommand().contains(verb)) << verb;
    }
    EXPECT_EQ(engine.OnCommand().size(), 8u);
    // The first texts of a run come from starting or restoring a game.
    EXPECT_THAT(harness.Screen.Output(), IsEmpty());
}

// No harness is used here, so the test resets the shared context itself at the start and the end.
TEST(EngineConstructionTest, AnErrorWhileBuildingReachesTheCaller)
{
    GameContext::Instance().ResetForTests();
    Testing::FixtureGame game;
    Testing::RecordingScreenService screen;
    game.Build = [](GameState&) { throw DataError("broken world"); };
    // A DataError thrown by Build must leave the Engine constructor, and the context must not keep
    // a pointer to the engine that was never finished.
    EXPECT_THROW({ Engine engine(game, screen, nullptr); }, DataError);
    EXPECT_EQ(GameContext::Instance().Engine, nullptr);
    GameContext::Instance().ResetForTests();
}

// Run with and without a prompt: the introduction and an empty line come first, the prompt ends
// the output only when asked for, and the player stands in the Foyer with the title showing score
// 0 of 74.
TEST(EngineStartTest, NewGameShowsTheIntroductionAndEntersTheStartRoom)
{
    for (bool prompt : {true, false}) {
        EngineHarness harness;
        harness.Engine->StartNewGame(prompt);
        const std::vector<std::string> shown = harness.Screen.Output();
        ASSERT_GE(shown.size(), 3u);
        EXPECT_EQ(shown[0], "#Fixture Manor\n\nYou arrive.");
        EXPECT_EQ(shown[1], "");
        EXPECT_EQ(shown.back() == Prompt, prompt);
        EXPECT_EQ(harness.State().Player->Location, harness.State().Find<Room>("Foyer"));
        EXPECT_EQ(harness.Screen.LastTitle(), "Foyer - [Score: 0 out of 74]");
        EXPECT_EQ(harness.Debug.Records().front(), "#Fixture Manor\n\nYou arrive.");
    }
}

TEST(EngineInputTest, BlankInputOnlyShowsThePromptOfTheMode)
{
    // No input, an empty line, spaces, a tab and newline, and a non-ASCII space all count as
    // blank.
    const std::optional<std::string> blanks[] = {std::nullopt, "", "   ", "\t \n", "\u3000"};
    const std::pair<EngineParseMode, std::vector<std::string>> modes[] = {
        {EngineParseMode::Normal, {Prompt}},
        {EngineParseMode::MultiTargetObject, {Prompt}},
        {EngineParseMode::MultiTargetIndirectObject, {Prompt}},
        {EngineParseMode::YesNo, {QuestionPrompt}},
        {EngineParseMode::Dialog, {}},
    };
    // A blank input must not reach InputReceived, log anything, answer a question, change the mode
    // or pass a turn; it only shows the mode's prompt.
    for (const auto& [mode, expected] : modes) {
        for (const auto& blank : blanks) {
            EngineHarness harness;
            int received = 0;
            harness.Engine->InputReceived = [&](const std::string&) { ++received; };
            harness.Engine->SetParseMode(mode);
            harness.Engine->YesAction = [] { FAIL() << "a blank input answered yes"; };
            harness.Input(blank);
            EXPECT_EQ(harness.Screen.Output(), expected) << Show(blank);
            EXPECT_THAT(harness.Debug.Records(), IsEmpty()) << Show(blank);
            EXPECT_EQ(received, 0);
            EXPECT_EQ(harness.Engine->ParseMode(), mode);
            EXPECT_EQ(harness.State().CurrentTurn, 0);
        }
    }
}

TEST(EngineInputTest, AnInputThatIsNoCommandIsNotUnderstood)
{
    // These inputs fail to parse, yet InputReceived still gets the raw text, the log holds the
    // input after ">" and then the reply, and no turn passes.
    for (const std::string input : {"xyzzy", "key north", "north north north north"}) {
        EngineHarness harness;
        std::vector<std::string> received;
        harness.Engine->InputReceived = [&](const std::string& text) { received.push_back(text); };
        harness.Input(input);
        EXPECT_THAT(harness.Screen.Output(), ElementsAre("I didn't really get that.", Prompt));
        EXPECT_THAT(harness.Debug.Records(), ElementsAre(">" + input, "I didn't really get that."));
        EXPECT_THAT(received, ElementsAre(input));
        EXPECT_EQ(harness.State().CurrentTurn, 0);
    }
}

TEST(EngineInputTest, YesNoAnswers)
{
    struct Case {
        std::string input;
        bool yes;
    };
    // After trimming, "yes" or "y" in upper or lower case answers yes; anything else, including
    // "yeah", "yes!" and "y y", is a no and gets "As you wish.".
    const Case cases[] = {
        {" YES ", true}, {"y", true},     {"Y", true},     {"\tyes\n", true}, {"yeah", false},
        {"no", false},   {"quit", false}, {"yes!", false}, {"y y", false},    {"n", false},
    };
    for (const Case& c : cases) {
        EngineHarness harness;
        int yesCount = 0;
        harness.Engine->SetParseMode(EngineParseMode::YesNo);
        harness.Engine->YesAction = [&] {
            ++yesCount;
            // Still in the question's mode while the action runs.
            EXPECT_EQ(harness.Engine->ParseMode(), EngineParseMode::YesNo);
        };
        harness.Input(c.input);
        EXPECT_EQ(yesCount, c.yes ? 1 : 0) << c.input;
        const std::vector<std::string> expected =
            c.yes ? std::vector<std::string>{Prompt}
                  : std::vector<std::string>{"As you wish.", Prompt};
        EXPECT_EQ(harness.Screen.Output(), expected) << c.input;
        EXPECT_EQ(harness.Debug.Records().front(), ">" + c.input);
        // Yes or no, the engine is back in Normal mode after the answer.
        EXPECT_EQ(harness.Engine->ParseMode(), EngineParseMode::Normal);
    }
}

// When the yes action stops the engine, not even the prompt follows.
TEST(EngineInputTest, YesThatStopsTheEngineShowsNoPrompt)
{
    EngineHarness harness;
    harness.Engine->SetParseMode(EngineParseMode::YesNo);
    harness.Engine->YesAction = [&] { harness.Engine->IsEngineRunning = false; };
    harness.Input("yes");
    EXPECT_THAT(harness.Screen.Output(), IsEmpty());
}

// The action assigns a new YesAction while it is running; the test passes only if the captured
// text is still intact when Say reads it, followed by the prompt.
TEST(EngineInputTest, AYesActionMayReplaceItselfWhileItRuns)
{
    EngineHarness harness;
    Engine& engine = *harness.Engine;
    engine.SetParseMode(EngineParseMode::YesNo);
    // The capture dies with the action if the engine called it in place.
    engine.YesAction = [&engine, text = std::string(64, 'x')] {
        engine.YesAction = [] {};
        engine.Say(text);
    };
    harness.Input("y");
    EXPECT_THAT(harness.Screen.Output(), ElementsAre(std::string(64, 'x'), Prompt));
}

// In WaitForReturn any input, blank, absent or a word, runs ReturnAction exactly once, and Normal
// mode is already set when it runs; an absent input is logged as a bare ">".
TEST(EngineInputTest, TheInputAfterTheEndStopsTheGameBlankOrNot)
{
    const std::optional<std::string> inputs[] = {"", std::nullopt, "  ", "look"};
    for (const auto& input : inputs) {
        EngineHarness harness;
        int returns = 0;
        harness.Engine->SetParseMode(EngineParseMode::WaitForReturn);
        harness.Engine->ReturnAction = [&] {
            ++returns;
            EXPECT_EQ(harness.Engine->ParseMode(), EngineParseMode::Normal);
            harness.Engine->IsEngineRunning = false;
        };
        harness.Input(input);
        EXPECT_EQ(returns, 1) << Show(input);
        EXPECT_THAT(harness.Screen.Output(), IsEmpty()) << Show(input);
        EXPECT_THAT(harness.Debug.Records(), ElementsAre(">" + input.value_or("")));
    }
}

// ReturnAction sets the mode; Dialog and WaitForReturn show no prompt, YesNo shows the question
// prompt and the rest show ">".
TEST(EngineInputTest, PromptAfterEachMode)
{
    // The mode an input leaves the engine in decides the prompt; here the action after the end
    // of the game sets it.
    const std::pair<EngineParseMode, std::vector<std::string>> cases[] = {
        {EngineParseMode::Normal, {Prompt}},
        {EngineParseMode::MultiTargetObject, {Prompt}},
        {EngineParseMode::MultiTargetIndirectObject, {Prompt}},
        {EngineParseMode::Dialog, {}},
        {EngineParseMode::YesNo, {QuestionPrompt}},
        {EngineParseMode::WaitForReturn, {}},
    };
    for (const auto& [mode, expected] : cases) {
        EngineHarness harness;
        harness.Engine->SetParseMode(EngineParseMode::WaitForReturn);
        harness.Engine->ReturnAction = [&harness, mode = mode] {
            harness.Engine->SetParseMode(mode);
        };
        harness.Input("");
        EXPECT_EQ(harness.Screen.Output(), expected) << static_cast<int>(mode);
    }
}

// Single-digit input on the screen is on in Dialog mode only and is turned off again on each
// switch to another mode, as the alternating order checks.
TEST(EngineInputTest, OnlyTheDialogModeReadsSingleKeys)
{
    EngineHarness harness;
    Engine& engine = *harness.Engine;
    for (EngineParseMode mode :
         {EngineParseMode::Dialog, EngineParseMode::Normal, EngineParseMode::MultiTargetObject,
          EngineParseMode::MultiTargetIndirectObject, EngineParseMode::Dialog,
          EngineParseMode::YesNo, EngineParseMode::Dialog, EngineParseMode::WaitForReturn}) {
        engine.SetParseMode(mode);
        EXPECT_EQ(harness.Screen.SingleDigitInput, mode == EngineParseMode::Dialog);
    }
    engine.SetParseMode(EngineParseMode::MultiTargetObject);
    // A stored command from a multi-target question must be dropped when normal parsing is set
    // again.
    engine.PreviousParsedCommand = std::make_unique<ParsedCommand>();
    engine.SetNormalParseMode();
    EXPECT_EQ(engine.ParseMode(), EngineParseMode::Normal);
    EXPECT_EQ(engine.PreviousParsedCommand, nullptr);
}

// An error thrown while handling input is shown in red, then rethrown to the caller, and the log
// holds the input, the error message and the shown text in that order.
TEST(EngineErrorTest, AnErrorIsLoggedAndShownInRedWhenADebugLogIsAttached)
{
    EngineHarness harness;
    harness.Engine->InputReceived = [](const std::string&) {
        throw InvalidOperationError("the lamp is broken");
    };
    EXPECT_THROW(harness.Input("take lamp"), InvalidOperationError);

    const std::vector<std::string> shown = harness.Screen.Output();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_THAT(shown[0], StartsWith("{red}An unhandled error occured. Could you please send "
                                     "error logs to "));
    EXPECT_THAT(shown[0], EndsWith(" - thank you!{}"));
    // Longer than the message with an empty address, so a nonempty contact address must sit
    // between "to " and " - thank you!".
    EXPECT_GT(shown[0].size(), std::string("{red}An unhandled error occured. Could you please "
                                           "send error logs to  - thank you!{}")
                                   .size());
    EXPECT_THAT(
        harness.Debug.Entries,
        ElementsAre(Testing::RecordingDebugService::Entry{Kind::Input, "take lamp"},
                    Testing::RecordingDebugService::Entry{Kind::Exception, "the lamp is broken"},
                    Testing::RecordingDebugService::Entry{Kind::Text, shown[0]}));
}

// Without a debug log the error still reaches the caller, but nothing is shown.
TEST(EngineErrorTest, WithoutADebugLogAnErrorShowsNothing)
{
    EngineHarness::Options options;
    options.withDebugLog = false;
    EngineHarness harness(options);
    harness.Engine->SetParseMode(EngineParseMode::YesNo);
    harness.Engine->YesAction = [] { throw DataError("save does not fit"); };
    EXPECT_THROW(harness.Input("yes"), DataError);
    EXPECT_THAT(harness.Screen.Output(), IsEmpty());
}

// The recording log is set to fail on one kind of write; in each case the failure is shown once in
// red, nothing more is logged afterwards and the next input is answered as usual.
TEST(EngineErrorTest, ADebugLogThatCannotBeWrittenIsReportedOnceAndDroppedAndTheGameGoesOn)
{
    using Entry = Testing::RecordingDebugService::Entry;
    const std::string failure = "{red}" + Testing::RecordingDebugService::FailureMessage +
                                ". The game goes on without a debug log.{}";
    const std::string notUnderstood = "I didn't really get that.";
    const std::string unhandled = "{red}An unhandled error occured. Could you please send ";
    struct Case {
        Kind failOn;
        // Only the input that fails is an error.
        bool errorInInput;
        std::vector<std::string> shown;
        std::vector<Entry> logged;
    };
    // A failing input write shows the failure before any reply and logs nothing; a failing text
    // write keeps the input but shows the failure before the prompt; a failing error write shows
    // the failure and still the unhandled-error text.
    const Case cases[] = {
        {Kind::Input, false, {failure, notUnderstood, Prompt, notUnderstood, Prompt}, {}},
        {Kind::Text,
         false,
         {notUnderstood, failure, Prompt, notUnderstood, Prompt},
         {{Kind::Input, "xyzzy"}}},
        {Kind::Exception,
         true,
         {failure, unhandled, notUnderstood, Prompt},
         {{Kind::Input, "boom"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.failOn));
        EngineHarness harness;
        harness.ClearRecords();
        harness.Debug.FailOn = c.failOn;
        harness.Engine->InputReceived = [](const std::string& input) {
            if (input == "boom") throw InvalidOperationError("the lamp is broken");
        };
        if (c.errorInInput)
            EXPECT_THROW(harness.Input("boom"), InvalidOperationError);
        else
            harness.Input("xyzzy");
        harness.Input("xyzzy");

        std::vector<std::string> shown = harness.Screen.Output();
        // The contact address is a setting of the build.
        for (std::string& text : shown)
            if (text.rfind(unhandled, 0) == 0) text = unhandled;
        // Texts starting with the unhandled-error prefix were cut back to it, so this comparison
        // does not depend on the address.
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(harness.Debug.Entries, c.logged);
        // Exactly one failure across both inputs shows the log is dropped after the first one.
        EXPECT_EQ(harness.Debug.Failures, 1);
    }
}

// Say passes text to the screen and the log unchanged: colour marks, "$", newlines and the empty
// string arrive as given.
TEST(EngineOutputTest, SayShowsAndLogsTheSameUnrenderedText)
{
    EngineHarness harness;
    harness.Engine->Say("{yellow}Lamp{} lit.\n$\nNext");
    harness.Engine->Say("");
    EXPECT_THAT(harness.Screen.Output(), ElementsAre("{yellow}Lamp{} lit.\n$\nNext", ""));
    EXPECT_THAT(harness.Debug.Records(), ElementsAre("{yellow}Lamp{} lit.\n$\nNext", ""));
}

// The title is the name as given, braces included, then " - [Score: current out of maximum]".
TEST(EngineOutputTest, WindowTitleNamesRoomScoreAndMaximum)
{
    EngineHarness harness;
    harness.State().CurrentScore = 3;
    harness.Engine->SetTitle("Foyer");
    harness.Engine->SetTitle("{Odd} room");
    EXPECT_THAT(harness.Screen.Titles(),
                ElementsAre("Foyer - [Score: 3 out of 74]", "{Odd} room - [Score: 3 out of 74]"));

    // Before the player stands anywhere there is no room to name.
    harness.Engine->UpdateTitle();
    // Still two titles: UpdateTitle added none while the player had no location.
    EXPECT_EQ(harness.Screen.Titles().size(), 2u);
    harness.State().PutPlayerInStartLocation();
    harness.State().Find<Room>("Foyer")->ShortDescription = "Grand Foyer";
    // The title now uses the room's ShortDescription, not the name the room was found by.
    harness.Engine->UpdateTitle();
    EXPECT_EQ(harness.Screen.LastTitle(), "Grand Foyer - [Score: 3 out of 74]");
}

// StopGame says goodbye and clears the running flag, so a later input gets no prompt and writes
// nothing to the log.
TEST(EngineOutputTest, StopGameSaysGoodbyeAndNoPromptFollows)
{
    EngineHarness harness;
    harness.Engine->StopGame();
    EXPECT_FALSE(harness.Engine->IsEngineRunning);
    harness.Input("");
    EXPECT_THAT(harness.Screen.Output(), ElementsAre("Ok, bye!"));
    EXPECT_THAT(harness.Debug.Records(), ElementsAre("Ok, bye!"));
}

// ResetGame builds a new GameState with a second Initialize call, so score and flags start over
// and MaxScore is 74 again; the dialog is dropped, but the parse mode and YesAction stay as they
// were.
TEST(EngineResetTest, ResetBuildsANewWorldAndLeavesTheEngineAsItWas)
{
    EngineHarness harness;
    Engine& engine = *harness.Engine;
    harness.State().CurrentScore = 5;
    harness.State().SetGameFlag("BellRung");
    GameState* before = &harness.State();
    engine.SetParseMode(EngineParseMode::YesNo);
    bool yesKept = false;
    engine.YesAction = [&] { yesKept = true; };
    const std::unique_ptr<ActorDialog> dialog = ActorDialog::Load(":start\nexit\n");
    // A dialog runner is set only so the test can check that the reset drops it.
    engine.CurrentDialog = std::make_unique<EngineDialogRunner>(*dialog);

    engine.ResetGame();

    EXPECT_NE(&harness.State(), before);
    EXPECT_EQ(harness.Game.InitializeCalls, 2);
    EXPECT_EQ(harness.State().CurrentScore, 0);
    EXPECT_FALSE(harness.State().HasGameFlag("BellRung"));
    EXPECT_EQ(harness.State().MaxScore, 74);
    EXPECT_NE(harness.State().Player, nullptr);
    EXPECT_NE(harness.State().Find<Room>("Foyer"), nullptr);
    EXPECT_EQ(engine.CurrentDialog, nullptr);
    EXPECT_EQ(engine.ParseMode(), EngineParseMode::YesNo);
    engine.YesAction();
    EXPECT_TRUE(yesKept);
}

// ResetGame is called from inside the yes action, and the old Foyer and player must still be
// readable after it until the input finishes.
TEST(EngineResetTest, TheReplacedWorldLivesUntilTheInputIsDone)
{
    EngineHarness harness;
    Engine& engine = *harness.Engine;
    harness.State().PutPlayerInStartLocation();
    engine.SetParseMode(EngineParseMode::YesNo);
    std::string oldRoomName;
    engine.YesAction = [&] {
        Room* oldFoyer = harness.State().Find<Room>("Foyer");
        PlayerActor* oldPlayer = harness.State().Player;
        engine.ResetGame();
        // A handler of the old world still runs here and may touch its objects.
        oldRoomName = oldFoyer->ShortDescription + "/" + oldPlayer->InternalId;
        EXPECT_EQ(oldPlayer->Location, oldFoyer);
    };
    harness.Input("yes");
    // The old room kept its name and the old player its id, which proves both were still alive
    // after the reset.
    EXPECT_EQ(oldRoomName, "Foyer/__Player__");
}

// Execute returns false when no handler is registered for the verb and true once one runs;
// registering the same verb again replaces the handler, so only two entries remain.
TEST(CommandHandlerTest, ARegisteredHandlerAlwaysTakesTheCommand)
{
    CommandHandler table;
    CommandContext context;
    context.Verb = 7;
    EXPECT_FALSE(table.Execute(7, context));

    std::vector<std::string> calls;
    table.RegisterHandler(7, [&](const CommandContext& ctx) {
        calls.push_back("first " + std::to_string(ctx.Verb));
    });
    table.RegisterHandler(8, [](const CommandContext&) {});
    EXPECT_TRUE(table.Execute(7, context));
    EXPECT_TRUE(table.Execute(8, context));
    EXPECT_FALSE(table.Execute(9, context));

    table.RegisterHandler(7, [&](const CommandContext&) { calls.push_back("second"); });
    EXPECT_TRUE(table.Execute(7, context));
    EXPECT_THAT(calls, ElementsAre("first 7", "second"));
    EXPECT_EQ(table.OnCommand().size(), 2u);
}

// A default context has zero verb and parameter, no topic, argument or prepositions, and no
// objects.
TEST(CommandContextTest, StartsEmpty)
{
    const CommandContext context;
    EXPECT_EQ(context.Verb, 0);
    EXPECT_EQ(context.VerbParameter, 0);
    EXPECT_FALSE(context.HelpTopic || context.Argument || context.Preposition ||
                 context.IndirectPreposition);
    EXPECT_EQ(context.Object, nullptr);
    EXPECT_EQ(context.IndirectObject, nullptr);
}

// Instance always returns the same object; the test reset clears words and state, keeps a parser
// and drops the game and engine pointers, and Reset alone also starts the state afresh.
TEST(GameContextTest, OneInstanceWhoseTestResetStartsAfresh)
{
    GameContext& context = GameContext::Instance();
    EXPECT_EQ(&context, &GameContext::Instance());
    context.ResetForTests();
    context.Dictionary->AddNoun("lamp");
    context.GameState->SetGameFlag("Seen");
    context.ResetForTests();
    EXPECT_TRUE(context.Dictionary->Words().empty());
    EXPECT_FALSE(context.GameState->HasGameFlag("Seen"));
    EXPECT_NE(context.Parser, nullptr);
    EXPECT_EQ(context.Game, nullptr);
    EXPECT_EQ(context.Engine, nullptr);

    context.GameState->SetGameFlag("Seen");
    context.Reset();
    EXPECT_FALSE(context.GameState->HasGameFlag("Seen"));
}

}  // namespace
}  // namespace FablewrightEngine
