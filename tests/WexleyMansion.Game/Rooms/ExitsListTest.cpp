// The exits list the player is shown in the rooms whose ways are partly hidden.
#include <gtest/gtest.h>

#include <string>

#include "FablewrightEngine/FluentGameDSL/DSL.h"
#include "FablewrightEngine/GameState.h"
#include "tests/WexleyMansion.Game/MansionHarness.h"
#include "tests/WexleyMansion.Game/Rooms/AllRooms.h"

namespace WexleyMansion::Game {
namespace {

namespace FW = FablewrightEngine;

// The fixture builds every room so that any room can be named when the player is placed and its
// exits listed.
class ExitsListTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so the harness and its state already exist
    // when the rooms are created into it.
    ExitsListTest()
    {
        FW::GameState& state = mansion.State();
        Testing::CreateAllRooms(state);
    }

    Testing::MansionHarness mansion{Testing::World::CommonItemsOnly};
};

TEST_F(ExitsListTest, SilentAndSecretWaysAreLeftOut)
{
    struct Case {
        const char* Room;
        const char* Shown;
    };
    // The expected texts show the list's form. One way reads "The only exit you see is", two are
    // joined by "and", and three or more read "several" with commas and "and" before the last.
    // Directions come in alphabetical order, and each text ends with a blank line and the prompt.
    const Case cases[] = {
        {"FrontOfMansion", "You see two exits, <yellow>north <grey>and <yellow>south <grey>\n\n>"},
        {"Foyer",
         "You see several exits, <yellow>east<grey>, <yellow>north<grey>, <yellow>south<grey>, "
         "<yellow>southeast<grey>, <yellow>up <grey>and <yellow>west <grey>\n\n>"},
        {"MusicRoom", "The only exit you see is <yellow>north <grey>\n\n>"},
        {"ButlersRoom", "You see two exits, <yellow>east <grey>and <yellow>north <grey>\n\n>"},
        {"FrontOfMausoleum", "You see two exits, <yellow>in <grey>and <yellow>west <grey>\n\n>"},
        {"Mausoleum", "The only exit you see is <yellow>out <grey>\n\n>"},
        {"WestCorridor",
         "You see several exits, <yellow>east<grey>, <yellow>in<grey>, <yellow>south<grey>, "
         "<yellow>southwest<grey>, <yellow>up <grey>and <yellow>west <grey>\n\n>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Room);
        // All cases share one fixture, and only the player's location changes between them.
        mansion.State().PutPlayerInLocation(c.Room);
        EXPECT_EQ(mansion.Type("exits"), c.Shown);
    }
}

}  // namespace
}  // namespace WexleyMansion::Game
