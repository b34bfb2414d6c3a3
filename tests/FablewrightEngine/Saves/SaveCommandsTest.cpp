// Tests of the save and load commands: their messages, the overwrite and load questions, the
// list of saved games, a save that cannot be written, and restoring at start-up.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <ios>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "FablewrightEngine/Services/SaveFileService.h"
#include "tests/FablewrightEngine/Saves/SaveWorld.h"

namespace FablewrightEngine {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Testing::SaveWorld;
using Testing::ScratchDirectory;

// Drives the engine's save and load commands through SaveWorld, which returns the lines shown
// since the last call, and checks the files through ScratchDirectory. Saving over an existing file
// asks first, and loading asks before restoring. Those tests answer through Input and check that
// the parse mode moves to YesNo and back to Normal. Other tests cover refused names, a name at the
// file system's length limit, the list of saves, a failed write, kept permissions and restoring at
// start-up.
const std::string Extension = ".sav";
const std::string AsYouWish = "As you wish.";
const std::string Overwrite = "The save file {green}'game'{} already exists, overwrite (yes/no)?";
const std::string LoadQuestion =
    "You will lose any current progress. Are you sure to wish to load? (yes/no)";

TEST(SaveCommandTest, WithoutANameOrWithAnInvalidOneSavesNothing)
{
    struct Case {
        std::optional<std::string> argument;
        std::string message;
    };
    // A missing or blank name gets the hint; "a" and "../up" are refused as invalid.
    const std::vector<Case> cases = {
        {std::nullopt,
         "Specify a save game name after the word {yellow}save{} - For example, {yellow}save "
         "mygame{}"},
        {" \t",
         "Specify a save game name after the word {yellow}save{} - For example, "
         "{yellow}save mygame{}"},
        {"a", "{red}The name specified is invalid: a - please check!{}"},
        {"../up", "{red}The name specified is invalid: ../up - please check!{}"},
    };
    SaveWorld world;
    world.Start();
    for (const Case& c : cases) {
        world.Command(AllVerbs::Save, c.argument);
        EXPECT_THAT(world.Shown(), ElementsAre(c.message));
        EXPECT_EQ(world.TheEngine().ParseMode(), EngineParseMode::Normal);
    }
    // None of the four cases wrote a file.
    EXPECT_TRUE(ScratchDirectory::Names().empty());
}

TEST(SaveCommandTest, AnExistingFileIsReplacedOnlyAfterAYes)
{
    struct Case {
        std::string answer;
        bool replaced;
    };
    // "yes" and " Y " both count, so the answer is trimmed and its case ignored; "save game" is
    // taken as a no, not as a new command.
    for (const Case& c :
         {Case{"yes", true}, Case{" Y ", true}, Case{"no", false}, Case{"save game", false}}) {
        // Each case starts from a new world and a fresh "earlier" file, because a yes replaces
        // that file.
        SaveWorld world;
        world.Start();
        ScratchDirectory::WriteFile("game.sav", "earlier");
        world.Save("game");
        EXPECT_THAT(world.Shown(), ElementsAre(Overwrite)) << c.answer;
        EXPECT_EQ(world.TheEngine().ParseMode(), EngineParseMode::YesNo);

        world.Input(c.answer);
        if (c.replaced) {
            EXPECT_THAT(world.Shown(),
                        ElementsAre("Saving {green}'game'{} ...", "{green}Done.{}", ">"));
            // The replaced file holds exactly the current state.
            EXPECT_EQ(SaveFileService::LoadData("game.sav"), world.Snapshot());
        } else {
            EXPECT_THAT(world.Shown(), ElementsAre(AsYouWish, ">")) << c.answer;
            EXPECT_EQ(ScratchDirectory::ReadFile("game.sav"), "earlier");
        }
        EXPECT_EQ(world.TheEngine().ParseMode(), EngineParseMode::Normal);
    }
}

TEST(SaveCommandTest, ASaveThatCannotBeWrittenSaysWhyAndTheGameGoesOn)
{
    SaveWorld world;
    world.Start();
    // A directory named like the save makes the write fail after the overwrite question.
    std::filesystem::create_directory("game.sav");
    const std::string before = world.Snapshot();
    world.Save("game");
    world.Input("yes");
    EXPECT_THAT(world.Shown(),
                ElementsAre(Overwrite, "Saving {green}'game'{} ...",
                            "{red}Could not write the save file game.sav: Is a directory{}", ">"));
    EXPECT_EQ(world.Snapshot(), before);
    // Only the directory remains; the failed save leaves no other file behind.
    EXPECT_EQ(ScratchDirectory::Names(), std::set<std::string>{"game.sav"});
}

TEST(SaveCommandTest, AReplacedSaveKeepsThePermissionsOfTheFileItReplaces)
{
    for (const mode_t mode : {0600, 0640, 0604}) {
        SaveWorld world;
        world.Start();
        world.Save("game");
        // The mode changes between the two saves, so the replacing save must carry it over.
        ASSERT_EQ(::chmod("game.sav", mode), 0);
        world.State().CurrentScore = 5;
        world.Save("game");
        world.Input("yes");
        struct stat saved {};
        ASSERT_EQ(::stat("game.sav", &saved), 0);
        // std::oct prints the mode in octal when the check fails.
        EXPECT_EQ(saved.st_mode & 0777, mode) << std::oct << mode;
        EXPECT_EQ(SaveFileService::LoadData("game.sav"), world.Snapshot());
    }
}

TEST(SaveCommandTest, TheLongestNameTheFileSystemTakesSavesAndRestores)
{
    SaveWorld world;
    const long longest = ::pathconf(".", _PC_NAME_MAX);
    // pathconf gives -1 when the file system reports no limit, and the range check skips that case
    // as well as implausible values.
    if (longest < 8 || longest > 4096) GTEST_SKIP() << "The file system gives no name length.";
    // For example, a limit of 255 gives 251 letters, so the name plus ".sav" is exactly 255 bytes.
    const std::string name(static_cast<std::size_t>(longest) - Extension.size(), 'a');
    world.Start();
    world.Input("save " + name);
    EXPECT_THAT(world.Shown(),
                ElementsAre("Saving {green}'" + name + "'{} ...", "{green}Done.{}", ">"));
    EXPECT_EQ(ScratchDirectory::Names(), std::set<std::string>{name + Extension});

    world.State().CurrentScore = 5;
    world.Input("save " + name);
    world.Input("yes");
    // When the command is typed, the overwrite question is followed by the "[yes/no]? " prompt
    // line.
    EXPECT_THAT(
        world.Shown(),
        ElementsAre("The save file {green}'" + name + "'{} already exists, overwrite (yes/no)?",
                    "[yes/no]? ", "Saving {green}'" + name + "'{} ...", "{green}Done.{}", ">"));
    world.State().CurrentScore = 9;
    world.Input("restore " + name);
    world.Input("yes");
    // Restoring brings back the score of 5 from the replacing save, not the 9 set afterwards.
    EXPECT_EQ(world.State().CurrentScore, 5);
    EXPECT_EQ(ScratchDirectory::Names(), std::set<std::string>{name + Extension});
}

TEST(LoadCommandTest, WithoutANameListsTheValidSaveNamesInOrder)
{
    SaveWorld world;
    world.Start();
    world.Load("");
    EXPECT_THAT(world.Shown(), ElementsAre("I could not find any save files!"));

    for (const char* name : {"zeta.sav", "alpha.sav", "Beta two.sav", "x.sav", "{red}x.sav",
                             "esc\x1b[2J.sav", "notes.txt", "alpha.sav.bak"})
        ScratchDirectory::WriteFile(name, "");
    world.Command(AllVerbs::Load);
    // Names are listed in byte order, upper case first. "x" is left out, like the one-letter name
    // refused when saving, and so are names with markup or an escape character, other extensions
    // and a trailing ".bak".
    EXPECT_THAT(
        world.Shown(),
        ElementsAre("I found the following save files.", " - Beta two", " - alpha", " - zeta",
                    "Type {yellow}load savename{} to restore the one you want."));
    EXPECT_EQ(world.TheEngine().ParseMode(), EngineParseMode::Normal);
}

TEST(LoadCommandTest, AnInvalidNameIsRefusedWithoutAQuestion)
{
    SaveWorld world;
    world.Start();
    world.Load("a!");
    EXPECT_THAT(world.Shown(),
                ElementsAre("{red}The name specified is invalid: a! - please check!{}"));
    EXPECT_EQ(world.TheEngine().ParseMode(), EngineParseMode::Normal);
}

TEST(LoadCommandTest, OnlyAYesRestores)
{
    // Only an exact yes restores; "yes please" and "load game" both count as no.
    for (const std::string answer : {"no", "yes please", "load game"}) {
        SaveWorld world;
        world.Start();
        world.Save("game");
        // A flag set after the save, which each refusal must leave in place.
        world.State().SetGameFlag("AfterTheSave");
        world.Shown();
        world.Load("game");
        world.Input(answer);
        EXPECT_THAT(world.Shown(), ElementsAre(LoadQuestion, AsYouWish, ">")) << answer;
        EXPECT_TRUE(world.State().HasGameFlag("AfterTheSave")) << answer;
    }
}

TEST(LoadCommandTest, AMissingFileIsReportedAfterTheQuestion)
{
    SaveWorld world;
    world.Start();
    GameState* before = &world.State();
    world.Load("nothing");
    // The missing file is reported only after the answer "y", which counts as yes.
    world.Input("y");
    EXPECT_THAT(
        world.Shown(),
        ElementsAre(LoadQuestion,
                    "{red}Did not find save game with the name: nothing - please check!{}", ">"));
    // No new GameState was made.
    EXPECT_EQ(&world.State(), before);
}

TEST(StartUpRestoreTest, ShowsTheBannerAndTheSavedPlaceInsteadOfTheIntroduction)
{
    SaveWorld world;
    world.Start();
    world.State().Player->Enter(*world.Find<Room>("Cellar"), RoomDirections::Down);
    world.Save("Saved Game");
    world.Shown();
    EXPECT_TRUE(Engine::IsSavedGame("Saved Game"));
    EXPECT_FALSE(Engine::IsSavedGame("Other Game"));

    world.TheEngine().RestoreSavedGame("Saved Game", false);
    const std::vector<std::string> shown = world.Shown();
    ASSERT_GE(shown.size(), 6u);
    EXPECT_THAT(std::vector<std::string>(shown.begin(), shown.begin() + 5),
                ElementsAre("{white}Fixture Manor{}", "(c) Fixture Authors", "",
                            "Restoring {green}'Saved Game'{} ...", ""));
    EXPECT_EQ(shown.back(), ">");
    // The introduction is not shown; restoring puts the player back at the saved place instead.
    EXPECT_THAT(shown, ::testing::Not(::testing::Contains("#Fixture Manor\n\nYou arrive.")));
    EXPECT_EQ(world.State().Player->Location, world.Find("Cellar"));
}

}  // namespace
}  // namespace FablewrightEngine
