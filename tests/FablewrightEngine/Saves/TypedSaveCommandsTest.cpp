// Tests of saving, listing and restoring as the player types it, prompts included.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/FablewrightEngine/Saves/SaveWorld.h"

namespace FablewrightEngine {
namespace {

using ::testing::ElementsAre;
using Testing::SaveWorld;

// Saving, listing with a bare "load", declining an overwrite and restoring all go through typed
// input; the score set by hand after the save is gone after the restore, and the restored turn is
// 0.
TEST(TypedSaveCommandsTest, SaveListAndRestoreCostNoTurn)
{
    SaveWorld world;
    world.Start();
    world.Input("save mygame");
    EXPECT_THAT(world.Shown(), ElementsAre("Saving {green}'mygame'{} ...", "{green}Done.{}", ">"));
    world.State().CurrentScore = 5;

    // A bare load lists the saves by name without the .sav suffix.
    world.Input("load");
    EXPECT_THAT(world.Shown(),
                ElementsAre("I found the following save files.", " - mygame",
                            "Type {yellow}load savename{} to restore the one you want.", ">"));

    world.Input("save mygame");
    // "n" declines the overwrite, and the "[yes/no]? " prompt is shown once before the answer.
    world.Input("n");
    EXPECT_THAT(world.Shown(),
                ElementsAre("The save file {green}'mygame'{} already exists, overwrite (yes/no)?",
                            "[yes/no]? ", "As you wish.", ">"));

    world.Input("restore mygame");
    EXPECT_THAT(world.Shown(),
                ElementsAre("You will lose any current progress. Are you sure to wish to load? "
                            "(yes/no)",
                            "[yes/no]? "));
    // The answer is accepted with surrounding spaces and in capitals.
    world.Input(" YES ");
    const std::vector<std::string> shown = world.Shown();
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[0], "Restoring {green}'mygame'{} ...");
    EXPECT_EQ(shown.back(), ">");
    EXPECT_EQ(world.State().CurrentScore, 0);
    EXPECT_EQ(world.State().CurrentTurn, 0);
    EXPECT_EQ(world.State().Player->Location, world.Find("Foyer"));
}

TEST(TypedSaveCommandsTest, ANameOfSeveralWordsOrAKnownWordIsNotUnderstood)
{
    SaveWorld world;
    world.Start();
    // Each line gives a name of several words or a word the game already knows, an object or a
    // direction, and each gets the same message.
    for (const char* line : {"save my game", "save lamp", "restore north"}) {
        world.Input(line);
        EXPECT_THAT(world.Shown(), ElementsAre("I didn't really get that.", ">")) << line;
    }
    // None of these lines created a save file.
    EXPECT_TRUE(Testing::ScratchDirectory::Names().empty());
}

}  // namespace
}  // namespace FablewrightEngine
