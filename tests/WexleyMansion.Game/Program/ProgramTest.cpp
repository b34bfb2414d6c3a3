// The program's start-up and input loop, driven on a small game through an in-memory terminal.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "FablewrightEngine/Engine.h"
#include "FablewrightEngine/GameContext.h"
#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/GameStateData.h"
#include "FablewrightEngine/Services/InMemoryTerminal.h"
#include "FablewrightEngine/Services/SaveFileService.h"
#include "FablewrightEngine/Utils/Errors.h"
#include "WexleyMansion/Program.h"
#include "tests/FablewrightEngine/Fixtures/EngineHarness.h"
#include "tests/FablewrightEngine/Fixtures/FixtureGame.h"
#include "tests/FablewrightEngine/Saves/ScratchDirectory.h"

namespace {

namespace FW = FablewrightEngine;
using FW::Testing::ScratchDirectory;

// Typed words the fixture game reacts to, through the engine's hook on every acted input:
// "stop" stops the engine as a confirmed quit does, "boom" raises an error, "talk" switches to
// conversation mode and the next input leaves it, "save" writes mygame.sav with a score of 5,
// "fail to build" in the world builder raises an error while the engine is built.
struct ProgramRun {
    int Status = -1;
    std::string Output;
    std::string Errors;
    std::vector<std::string> Acted;
    std::size_t Unread = 0;
    int32_t KeyReads = 0;
    int32_t LineReads = 0;
    int ScoreAtStart = -1;
};

ProgramRun RunProgram(const std::vector<std::string>& args, const std::vector<std::string>& input,
                      bool failToBuild = false)
{
    FW::GameContext::Instance().ResetForTests();
    ProgramRun run;
    FW::Testing::FixtureGame game;
    game.IntroductionText = "Welcome to the manor.";
    game.Build = [&run, failToBuild](FW::GameState& state) {
        if (failToBuild) throw FW::DataError("The butler's script does not parse.");
        FW::Testing::BuildFoyer(state);
        FW::Engine* engine = FW::GameContext::Instance().Engine;
        engine->InputReceived = [engine, &run](const std::string& typed) {
            run.Acted.push_back(typed);
            FW::GameState& current = *FW::GameContext::Instance().GameState;
            if (engine->ParseMode() == FW::EngineParseMode::Dialog)
                engine->SetParseMode(FW::EngineParseMode::Normal);
            if (typed == "stop") engine->IsEngineRunning = false;
            if (typed == "boom") throw FW::InvalidOperationError("The hall caught fire.\nTwice.");
            if (typed == "talk") engine->SetParseMode(FW::EngineParseMode::Dialog);
            if (typed == "score") run.ScoreAtStart = current.CurrentScore;
            if (typed == "save") {
                current.CurrentScore = 5;
                FW::SaveFileService::SaveData("mygame.sav", current.Save().ToJson());
            }
        };
    };
    FW::InMemoryTerminal terminal;
    terminal.IsInputTerminal = false;
    terminal.IsOutputTerminal = false;
    terminal.Input.assign(input.begin(), input.end());
    std::ostringstream errors;
    run.Status = WexleyMansion::Program::Run(game, terminal, args, errors);
    run.Output = terminal.Output();
    run.Errors = errors.str();
    run.Unread = terminal.Input.size();
    run.KeyReads = terminal.KeyReads;
    run.LineReads = terminal.LineReads;
    FW::GameContext::Instance().ResetForTests();
    return run;
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

int CountLogFiles()
{
    int logs = 0;
    for (const std::string& name : ScratchDirectory::Names())
        if (name.rfind("GameDebug_", 0) == 0) ++logs;
    return logs;
}

class ProgramTest : public ::testing::Test {
protected:
    ScratchDirectory directory;
};

TEST_F(ProgramTest, NewGameShowsTheIntroductionThenTheRoomAndThePrompt)
{
    ProgramRun run = RunProgram({}, {});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Output.rfind("Welcome to the manor. \n", 0), 0u) << run.Output;
    const std::size_t room = run.Output.find("A grand foyer.");
    ASSERT_NE(room, std::string::npos) << run.Output;
    EXPECT_NE(run.Output.find("\n>", room), std::string::npos);
    EXPECT_TRUE(EndsWith(run.Output, "\n>Ok, bye! \n")) << run.Output;
    EXPECT_EQ(run.Errors, "");
    EXPECT_EQ(CountLogFiles(), 0);
}

TEST_F(ProgramTest, LoopFeedsEveryLineUntilTheInputEnds)
{
    ProgramRun run = RunProgram({}, {"score", "", "   ", "xyzzy"});
    EXPECT_EQ(run.Status, 0);
    // Blank lines are read but the engine does not act on them.
    EXPECT_EQ(run.Acted, (std::vector<std::string>{"score", "xyzzy"}));
    EXPECT_EQ(run.LineReads, 5);
    EXPECT_EQ(run.KeyReads, 0);
    EXPECT_TRUE(EndsWith(run.Output, "I didn't really get that. \n\n>Ok, bye! \n")) << run.Output;
}

TEST_F(ProgramTest, StoppedEngineEndsTheLoopWithoutReadingFurther)
{
    ProgramRun run = RunProgram({}, {"stop", "score", "score"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Acted, (std::vector<std::string>{"stop"}));
    EXPECT_EQ(run.Unread, 2u);
    // No prompt after the stop; the farewell is the last text.
    EXPECT_TRUE(EndsWith(run.Output, "that. \nOk, bye! \n")) << run.Output;
}

TEST_F(ProgramTest, ConversationModeReadsOneKeyPerInput)
{
    // "talk" turns single keys on: the next entries are read as keys, only their first
    // character counts, and a blank key is ignored without leaving the mode.
    ProgramRun run = RunProgram({}, {"talk", " ", "12", "xyzzy"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Acted, (std::vector<std::string>{"talk", "1", "xyzzy"}));
    EXPECT_EQ(run.KeyReads, 2);
    EXPECT_EQ(run.LineReads, 3);
}

TEST_F(ProgramTest, ErrorsEndTheProgramWithFailureAndOneLineOnTheErrorStream)
{
    struct Case {
        const char* Name;
        std::vector<std::string> Args;
        std::vector<std::string> Input;
        bool FailToBuild;
        std::string Error;
        std::size_t Unread;
    };
    const Case cases[] = {
        {"while playing",
         {},
         {"score", "boom", "score"},
         false,
         "WexleyMansion stopped on an error: The hall caught fire. Twice.\n",
         1},
        {"while playing with the log",
         {"debug"},
         {"boom", "score"},
         false,
         "WexleyMansion stopped on an error: The hall caught fire. Twice.\n",
         1},
        {"while the world is built",
         {},
         {"score"},
         true,
         "WexleyMansion stopped on an error: The butler's script does not parse.\n",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ProgramRun run = RunProgram(c.Args, c.Input, c.FailToBuild);
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(run.Errors, c.Error);
        EXPECT_EQ(run.Unread, c.Unread);
        EXPECT_EQ(run.Output.find("Ok, bye!"), std::string::npos) << run.Output;
    }
}

TEST_F(ProgramTest, RedErrorLineOnlyWithTheDebugLog)
{
    const std::string red = "An unhandled error occured. Could you please send error logs to ";
    EXPECT_EQ(RunProgram({}, {"boom"}).Output.find(red), std::string::npos);
    EXPECT_NE(RunProgram({"debug"}, {"boom"}).Output.find(red), std::string::npos);
}

TEST_F(ProgramTest, FirstArgumentChoosesTheDebugLogAndTheSavedGame)
{
    // A first run saves mygame.sav and debug.sav with a score of 5.
    ASSERT_EQ(RunProgram({}, {"save"}).Status, 0);
    std::filesystem::copy_file("mygame.sav", "debug.sav");
    ScratchDirectory::WriteFile("broken.sav", "not a saved game");
    // The same save with a variable nested past what a reader's stack survives, and the same
    // save followed by more spaces than any save file holds.
    const std::string saved = FW::SaveFileService::LoadData("mygame.sav");
    std::string deep = saved;
    deep.insert(deep.find("\"Variables\":{") + 13,
                "\"Deep\":" + std::string(100'000, '[') + std::string(100'000, ']') + ",");
    FW::SaveFileService::SaveData("deep.sav", deep);
    FW::SaveFileService::SaveData(
        "huge.sav", saved + std::string(FW::SaveFileService::MaxFileSize + 1 - saved.size(), ' '));

    // Attempted: the restore's banner is shown; Restored: it succeeded, so no introduction.
    struct Case {
        std::vector<std::string> Args;
        bool Attempted;
        bool Restored;
        int Score;
        int Logs;
    };
    const Case cases[] = {
        {{"mygame"}, true, true, 5, 0},        {{"nosuchgame"}, false, false, 0, 0},
        {{"not a name!"}, false, false, 0, 0}, {{"Debug"}, false, false, 0, 0},
        {{"debug"}, true, true, 5, 1},         {{"other", "mygame"}, false, false, 0, 0},
        {{"broken"}, true, false, 0, 0},       {{"deep"}, true, false, 0, 0},
        {{"huge"}, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Args[0]);
        for (const std::string& name : ScratchDirectory::Names())
            if (name.rfind("GameDebug_", 0) == 0) std::filesystem::remove(name);
        ProgramRun run = RunProgram(c.Args, {"score"});
        EXPECT_EQ(run.Status, 0);
        EXPECT_EQ(run.ScoreAtStart, c.Score);
        EXPECT_EQ(run.Output.find("Restoring") != std::string::npos, c.Attempted) << run.Output;
        EXPECT_EQ(run.Output.find("Welcome to the manor.") == std::string::npos, c.Restored)
            << run.Output;
        if (c.Attempted && !c.Restored) {
            EXPECT_NE(run.Output.find("' is damaged or does not fit this game"), std::string::npos)
                << run.Output;
        }
        EXPECT_EQ(CountLogFiles(), c.Logs);
        EXPECT_TRUE(EndsWith(run.Output, "Ok, bye! \n"));
    }
}

TEST_F(ProgramTest, DebugLogRecordsTheInputsActedOn)
{
    ProgramRun run = RunProgram({"debug"}, {"xyzzy"});
    ASSERT_EQ(run.Status, 0);
    std::string log;
    for (const std::string& name : ScratchDirectory::Names())
        if (name.rfind("GameDebug_", 0) == 0) log = ScratchDirectory::ReadFile(name);
    EXPECT_NE(log.find(">xyzzy"), std::string::npos) << log;
    EXPECT_NE(log.find("Ok, bye!"), std::string::npos) << log;
}

TEST_F(ProgramTest, ADebugLogThatCannotBeCreatedIsReportedOnceAndTheGameGoesOn)
{
    // Nothing can be created in a working directory that has been removed, whatever rights the
    // test runs with.
    const std::filesystem::path scratch = std::filesystem::current_path();
    std::filesystem::create_directory("gone");
    std::filesystem::current_path("gone");
    std::filesystem::remove(scratch / "gone");
    ProgramRun run = RunProgram({"debug"}, {"xyzzy", "stop"});
    std::filesystem::current_path(scratch);

    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Errors, "");
    EXPECT_EQ(run.Acted, (std::vector<std::string>{"xyzzy", "stop"}));
    // One red paragraph, whatever rows the screen wraps it into.
    std::string shown = run.Output;
    std::erase(shown, '\n');
    const std::string failure = "<red>Cannot open the debug log GameDebug_";
    const std::size_t at = shown.find(failure);
    ASSERT_NE(at, std::string::npos) << run.Output;
    EXPECT_EQ(shown.find(failure, at + 1), std::string::npos) << run.Output;
    EXPECT_NE(shown.find(".log: No such file or directory. The game goes on without a debug log. "
                         "<grey>",
                         at),
              std::string::npos)
        << run.Output;
    EXPECT_NE(shown.find("I didn't really get that.", at), std::string::npos);
    EXPECT_TRUE(EndsWith(run.Output, "Ok, bye! \n")) << run.Output;
}

}  // namespace
