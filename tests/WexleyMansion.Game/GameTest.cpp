// The mansion game's definition: its values and texts, the help topics as the player reads
// them, the common items and the dialog scripts by resource name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FablewrightEngine/FluentGameDSL/DSL.h"
#include "FablewrightEngine/GameEntities/Item.h"
#include "FablewrightEngine/GameEntities/ItemFlags.h"
#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/Utils/Errors.h"
#include "FablewrightEngine/Utils/StringExtensions.h"
#include "WexleyMansion.Game/Game.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/Foyer.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/FrontOfMansion.h"
#include "tests/WexleyMansion.Game/MansionHarness.h"

namespace WexleyMansion::Game {
namespace {

namespace FW = FablewrightEngine;
using Testing::MansionHarness;

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The shown text without its row ends, so a check does not depend on where a row wraps.
std::string Unwrapped(const std::string& shown)
{
    // Only '\n' is removed, so spaces around a wrapped row stay in place.
    std::string flat;
    for (char c : shown)
        if (c != '\n') flat += c;
    return flat;
}

// Every colour tag was taken as markup and every row fits the 80 columns.
void ExpectCleanRendering(const std::string& shown)
{
    // A brace left in the rendered output means a colour tag was printed as text instead of being
    // turned into markup.
    EXPECT_FALSE(Contains(shown, "{")) << shown;
    EXPECT_FALSE(Contains(shown, "}")) << shown;
    std::string plain;
    // Everything from '<' to the next '>' is skipped, so rendered colour tags such as <yellow> do
    // not count toward the row width.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] == '<')
            i = shown.find('>', i);
        else
            plain += shown[i];
    }
    // Widths are counted in code points, not bytes, so a non-ASCII character counts as one column.
    // Each row must be strictly under 80.
    for (const std::string& row : FW::StringExtensions::Split(plain, U'\n'))
        EXPECT_LT(FW::StringExtensions::CodePointCount(row), 80u) << row;
}

class GameTest : public ::testing::Test {
protected:
    GameTest()
    {
        // Only one inside room and one outside room are created, which is enough to reach both
        // kinds of common item. The player starts inside.
        FW::DSL::CreateRoom<Foyer>(mansion.State());
        FW::DSL::CreateRoom<FrontOfMansion>(mansion.State());
        mansion.State().PutPlayerInLocation("Foyer");
    }

    MansionHarness mansion{Testing::World::CommonItemsOnly};
};

TEST_F(GameTest, AnswersTheEngineWithTheMansionsValues)
{
    const Game& game = mansion.TheGame;
    EXPECT_EQ(game.MaxScore(), 74);
    EXPECT_EQ(game.Title(), "Wexley Mansion");
    EXPECT_EQ(game.Version(), "Version: {yellow}1.0.3{} (talejam2019)");
    EXPECT_EQ(game.StartroomName(), "FrontOfMansion");
    EXPECT_FALSE(game.Copyright().empty());
    // The empty key is the general topic shown by a plain "help".
    EXPECT_EQ(game.HelpTopics().Keys(),
              (std::vector<std::string>{"", "movement", "waiting", "interactions", "saveload",
                                        "inventory", "talking", "shortcommands"}));
}

TEST_F(GameTest, HelpShowsEveryTopicWithItsCommandsMarked)
{
    // The commands each text must mark in yellow and the topics it must name in cyan.
    struct Case {
        std::string Typed;
        std::string Key;
        std::vector<std::string> Marked;
    };
    const Case cases[] = {
        {"help", "", {"<yellow>north",
                      "<yellow>sw",
                      "<yellow>help movement",
                      "<yellow>open",
                      "<yellow>close",
                      "<yellow>unlock",
                      "<yellow>push",
                      "<yellow>pull",
                      "<yellow>use",
                      "<yellow>take",
                      "<yellow>drop",
                      "<yellow>give",
                      "<yellow>inventory",
                      "<yellow>i ",
                      "<yellow>score",
                      "<yellow>about",
                      "<cyan>movement",
                      "<cyan>inventory",
                      "<cyan>interactions",
                      "<cyan>talking",
                      "<cyan>waiting",
                      "<cyan>shortcommands",
                      "<cyan>saveload",
                      "<white>Wexley Mansion",
                      "Have fun!"}},
        {"help movement",
         "movement",
         {"<yellow>northwest", "<yellow>nw", "<yellow>up", "<yellow>in", "<yellow>out",
          "<yellow>exits", "<yellow>enter", "<cyan>interactions", "<cyan>talking"}},
        {"help waiting", "waiting", {"<yellow>wait", "<yellow>z "}},
        {"help interactions",
         "interactions",
         {"<yellow>look at", "<yellow>examine", "<yellow>read", "<yellow>open", "<yellow>unlock",
          "<yellow>take", "<yellow>drop", "<yellow>put", "<yellow>give", "<yellow>use",
          "<yellow>with"}},
        {"help saveload",
         "saveload",
         {"<yellow>save", "<yellow>restore", "<yellow>restart", "<white>Wexley Mansion"}},
        {"help inventory",
         "inventory",
         {"<yellow>examine", "<yellow>look", "<yellow>take", "<yellow>inventory", "<yellow>i ",
          "<yellow>drop", "<yellow>use"}},
        {"help talking", "talking", {"<yellow>talk to"}},
        {"HELP Shortcommands", "shortcommands", {"<yellow>x "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        const std::string shown = mansion.Type(c.Typed);
        // The output must be exactly the rendered topic plus a newline and the prompt, so nothing
        // else is printed. The "HELP Shortcommands" case shows the topic lookup ignores case.
        EXPECT_EQ(shown, mansion.Render(mansion.TheGame.HelpTopics().At(c.Key)) + "\n>");
        ExpectCleanRendering(shown);
        for (const std::string& marked : c.Marked)
            EXPECT_TRUE(Contains(Unwrapped(shown), marked)) << marked;
    }
}

TEST_F(GameTest, ShortCommandsEndWithThreeLinesOfTheirOwn)
{
    const std::string shown = mansion.Type("help shortcommands");
    // Rendering puts a space before each colour change, which is why every tag here follows a
    // space.
    EXPECT_TRUE(
        shown.ends_with("\n<yellow>wait <grey>or <yellow>z <grey>\n"
                        "<yellow>inventory <grey>or <yellow>i <grey>\n"
                        "<yellow>examine <grey>or <yellow>x <grey>\n\n>"))
        << shown;
}

TEST_F(GameTest, AboutShowsTheTitleInWhiteThenTheVersionAndCredit)
{
    const std::string shown = mansion.Type("about");
    EXPECT_TRUE(
        shown.starts_with("<white>Wexley Mansion <grey>\n"
                          "Version: <yellow>1.0.3 <grey>(talejam2019) \n" +
                          mansion.TheGame.Copyright() + " \n"))
        << shown;
}

TEST_F(GameTest, ScoreAtTheStartIsNoneOutOf74)
{
    EXPECT_TRUE(Contains(mansion.Type("score"),
                         "You have achieved <yellow>0 <grey>out of <yellow>74 <grey>points"));
}

TEST_F(GameTest, IntroductionAndEpilogueCarryTheirParts)
{
    // The introduction is rendered directly, without being typed, so no prompt follows it.
    const std::string intro = mansion.Render(mansion.TheGame.Introduction());
    ExpectCleanRendering(intro);
    EXPECT_TRUE(intro.starts_with("<white>Wexley Mansion\n<grey>")) << intro;
    EXPECT_TRUE(Contains(intro,
                         " \n\nVersion: <yellow>1.0.3 <grey>(talejam2019) \n\n"
                         "<white>Introduction\n<grey>"))
        << intro;
    for (const char* part : {"<white>Lord", "Wexley. <grey>", "<white>Twilight Brothers <grey>law"})
        EXPECT_TRUE(Contains(intro, part)) << part;
    EXPECT_TRUE(
        intro.ends_with(" \n\n<cyan>If you need help with the game, just type "
                        "<yellow>help <cyan>below! <grey>\n\n"))
        << intro;

    const std::string epilogue = mansion.Render(mansion.TheGame.Epilogue());
    ExpectCleanRendering(epilogue);
    EXPECT_TRUE(Contains(epilogue, "<white>Twilight"));
    EXPECT_TRUE(
        epilogue.ends_with(" \n\n<yellow>THE END <grey>\n\n"
                           "Thank you for playing Wexley Mansion! \n"))
        << epilogue;
}

TEST_F(GameTest, CommonItemsAreOfferedInsideOrOutside)
{
    struct Case {
        const char* Room;
        const char* Typed;
        const char* Shown;
    };
    const Case cases[] = {
        {"Foyer", "examine roof", "The ceiling is high up and you cannot reach it."},
        {"Foyer", "x ceiling", "Also, it doesn't really look too interesting."},
        {"Foyer", "examine walls", "They are just walls."},
        {"Foyer", "examine floor", "The floor you walk on."},
        {"Foyer", "examine sky", "I don't see that here."},
        {"Foyer", "examine ground", "I don't see that here."},
        {"FrontOfMansion", "examine rain cloud", "The clouds look like rainclouds."},
        {"FrontOfMansion", "examine dark clouds", "Rain can start any minute now."},
        {"FrontOfMansion", "examine sky", "The sky is dark and covered in clouds."},
        {"FrontOfMansion", "examine ground", "The ground is hard and cold here."},
        {"FrontOfMansion", "examine roof", "I don't see that here."},
        {"FrontOfMansion", "examine wall", "I don't see that here."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Room) + ": " + c.Typed);
        // Every case moves the player within the same game instead of building a new one.
        mansion.State().PutPlayerInLocation(c.Room);
        EXPECT_TRUE(Contains(Unwrapped(mansion.Type(c.Typed)), c.Shown));
    }
}

TEST_F(GameTest, CommonItemsAreBuiltAgainUnderTheSameIds)
{
    // Collects the ids of the common items with the given kind flag, in the order the state
    // returns them.
    auto ids = [this](FW::ItemFlags kind) {
        std::vector<std::string> found;
        for (const FW::Item* item : *mansion.State().CommonItems().Find(kind))
            found.push_back(item->InternalId);
        return found;
    };
    // The second pass runs after ResetGame and checks that the rebuilt game uses the same ids,
    // order and flags.
    for (int world = 0; world < 2; ++world) {
        SCOPED_TRACE(world);
        EXPECT_EQ(ids(FW::ItemFlags::Outside),
                  (std::vector<std::string>{"ground", "sky", "clouds"}));
        EXPECT_EQ(ids(FW::ItemFlags::Inside),
                  (std::vector<std::string>{"wall", "ceiling", "floor"}));
        const FW::Item* clouds = mansion.State().FindObject("clouds");
        // Both flags must be set, since HasFlag is given their combination.
        EXPECT_TRUE(clouds->HasFlag(FW::ItemFlags::OutOfReach | FW::ItemFlags::Fixed));
        EXPECT_EQ(clouds->ShortDescription, "clouds");
        mansion.Engine->ResetGame();
    }
}

TEST(GameDialogs, EveryActorsScriptLoadsByItsFileName)
{
    // All five names are lowercase, as the loader expects.
    for (const char* name :
         {"butler.acd", "maid.acd", "lordwexley.acd", "gardener.acd", "dog.acd"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(Game::LoadActorDialogFromEmbeddedResource(name), nullptr);
    }
}

TEST(GameDialogs, NameWithoutAScriptIsAnError)
{
    // An unknown name, an empty name and a wrong-case name all throw EngineError, so the lookup is
    // case-sensitive.
    EXPECT_THROW(Game::LoadActorDialogFromEmbeddedResource("nobody.acd"), FW::EngineError);
    EXPECT_THROW(Game::LoadActorDialogFromEmbeddedResource(""), FW::EngineError);
    EXPECT_THROW(Game::LoadActorDialogFromEmbeddedResource("Butler.acd"), FW::EngineError);
}

}  // namespace
}  // namespace WexleyMansion::Game
