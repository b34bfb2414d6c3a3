// The whole game played from the walkthrough file on the real engine: every award as it is
// given, the end with the full score, and the same end after saving and restoring on the way.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "WexleyMansion.Game/Actors/Maid.h"
#include "tests/WexleyMansion.Game/MansionHarness.h"
#include "tests/playthrough/Walkthrough.h"

namespace WexleyMansion::Game {
namespace {

using Playthrough::Step;
using Playthrough::StepKind;
using Testing::WithoutColourMarks;

// How often the walkthrough's maid may be waited for before the game counts as stuck.
constexpr int MaxLooksForTheMaid = 300;

enum class SaveWay {
    Never,
    // "save" and "restore" typed at every checkpoint, in the same engine.
    TypedInTheSameGame,
    // A new engine at every checkpoint, started from the save as the program does at start-up.
    NewEngineFromTheSave,
};

class PlaythroughTest : public ::testing::TestWithParam<unsigned> {
protected:
    void SetUp() override
    {
        // Saved games go to the working directory.
        previousDirectory = std::filesystem::current_path();
        std::string pattern =
            (std::filesystem::temp_directory_path() / "wexley-playthrough-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        workDirectory = pattern;
        std::filesystem::current_path(workDirectory);
        steps = Playthrough::LoadWalkthrough(FW_WALKTHROUGH_FILE);
    }
    void TearDown() override
    {
        mansion.reset();
        std::filesystem::current_path(previousDirectory);
        std::filesystem::remove_all(workDirectory);
    }

    // The harness resets the shared context when it goes, so the old one goes first.
    void NewEngine()
    {
        mansion.reset();
        mansion = std::make_unique<Testing::MansionHarness>();
    }
    void Reseed() { mansion->State().Random().seed(GetParam() + reseeds++); }

    std::string Type(const std::string& line) { return WithoutColourMarks(mansion->Type(line)); }

    void MeetTheMaid(const Step& step)
    {
        for (int look = 0; look <= MaxLooksForTheMaid; ++look) {
            const auto& state = mansion->State();
            if (state.Find<Maid>()->Location == state.Player->Location) return;
            lastOutput = Type("look");
        }
        FAIL() << "line " << step.Line << ": the maid never came by";
    }

    void SaveAndComeBack(const Step& step, SaveWay way)
    {
        const std::string name = "play" + step.Text;
        const int score = mansion->State().CurrentScore;
        const int turn = mansion->State().CurrentTurn;
        const std::string room = mansion->State().Player->Location->InternalId;
        ASSERT_TRUE(Playthrough::ShowsText(Type("save " + name), "Done.")) << "line " << step.Line;
        if (way == SaveWay::TypedInTheSameGame) {
            ASSERT_TRUE(Playthrough::ShowsText(Type("restore " + name), "(yes/no)"));
            ASSERT_TRUE(Playthrough::ShowsText(Type("yes"), "Restoring '" + name + "' ..."));
        } else {
            NewEngine();
            mansion->Terminal.TakeOutput();
            mansion->Engine->RestoreSavedGame(name, false);
            ASSERT_TRUE(Playthrough::ShowsText(WithoutColourMarks(mansion->Terminal.TakeOutput()),
                                               "Restoring '" + name + "' ..."));
        }
        Reseed();
        EXPECT_EQ(mansion->State().CurrentScore, score) << "line " << step.Line;
        EXPECT_EQ(mansion->State().CurrentTurn, turn) << "line " << step.Line;
        EXPECT_EQ(mansion->State().Player->Location->InternalId, room) << "line " << step.Line;
    }

    // Every input is checked against the points the walkthrough gives it, none meaning none.
    void CheckPoints(const Step* input, int gained, int promised)
    {
        if (input == nullptr) return;
        EXPECT_EQ(gained, promised)
            << "line " << input->Line << " \"" << input->Text << "\" gave " << gained << " points\n"
            << lastOutput;
    }

    void Play(SaveWay way)
    {
        NewEngine();
        Reseed();
        mansion->Terminal.TakeOutput();
        mansion->Engine->StartNewGame(true);
        lastOutput = WithoutColourMarks(mansion->Terminal.TakeOutput());
        ASSERT_TRUE(Playthrough::ShowsText(lastOutput, "In front of mansion"));

        const Step* input = nullptr;
        int scoreBefore = 0;
        int promised = 0;
        int promisedInAll = 0;
        for (const Step& step : steps) {
            if (step.Kind == StepKind::Score) {
                promised += step.Points;
                promisedInAll += step.Points;
                continue;
            }
            if (step.Kind == StepKind::Expect) {
                EXPECT_TRUE(Playthrough::ShowsText(lastOutput, step.Text))
                    << "line " << step.Line << ": after \"" << input->Text << "\" expected \""
                    << step.Text << "\", the screen showed:\n"
                    << lastOutput;
                continue;
            }
            CheckPoints(input, mansion->State().CurrentScore - scoreBefore, promised);
            input = nullptr;
            promised = 0;
            if (HasFatalFailure()) return;
            if (step.Kind == StepKind::MeetMaid) {
                MeetTheMaid(step);
            } else if (step.Kind == StepKind::Checkpoint) {
                if (way != SaveWay::Never) SaveAndComeBack(step, way);
            } else {
                ASSERT_TRUE(mansion->Engine->IsEngineRunning)
                    << "line " << step.Line << ": the game ended before \"" << step.Text << "\"";
                input = &step;
                scoreBefore = mansion->State().CurrentScore;
                lastOutput = Type(step.Text);
                transcript += lastOutput;
            }
            if (HasFatalFailure()) return;
        }
        CheckPoints(input, mansion->State().CurrentScore - scoreBefore, promised);

        EXPECT_TRUE(Playthrough::ShowsText(transcript, "THE END"));
        EXPECT_TRUE(Playthrough::ShowsText(transcript, "You have achieved 74 out of 74 points"));
        EXPECT_EQ(promisedInAll, 74);
        EXPECT_EQ(mansion->State().CurrentScore, mansion->State().MaxScore);
        EXPECT_FALSE(mansion->Engine->IsEngineRunning) << "the final ENTER ends the game";
    }

    std::vector<Step> steps;
    std::unique_ptr<Testing::MansionHarness> mansion;
    std::string lastOutput;
    std::string transcript;

private:
    std::filesystem::path previousDirectory;
    std::filesystem::path workDirectory;
    unsigned reseeds = 0;
};

TEST_P(PlaythroughTest, ReachesTheEndWithEveryPointOnce) { Play(SaveWay::Never); }

TEST_P(PlaythroughTest, EndsTheSameWhenSavedAndRestoredOnTheWay)
{
    Play(SaveWay::TypedInTheSameGame);
}

TEST_P(PlaythroughTest, EndsTheSameWhenEverySaveStartsANewEngine)
{
    Play(SaveWay::NewEngineFromTheSave);
}

// The maid wanders by the generator, so a few seeds send her different ways.
INSTANTIATE_TEST_SUITE_P(Seeds, PlaythroughTest, ::testing::Values(1u, 7u, 2019u));

}  // namespace
}  // namespace WexleyMansion::Game
