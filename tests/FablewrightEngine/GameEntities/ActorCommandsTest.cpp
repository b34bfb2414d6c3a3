// Typed commands to and about actors and the player, through the whole engine, with their turns.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FablewrightEngine/Dialog/ActorDialog.h"
#include "FablewrightEngine/EngineParseMode.h"
#include "tests/FablewrightEngine/GameEntities/ActorWorld.h"

namespace FablewrightEngine {
namespace {

using Testing::ActorWorldHarness;
using ::testing::ElementsAre;

// One typed command: the text entered, the exact screen texts expected, how far CurrentTurn must
// advance, and optional setup run on the world before anything is recorded.
struct TypedCase {
    std::string input;
    std::vector<std::string> texts;
    int turns;
    std::function<void(ActorWorldHarness&)> setup = nullptr;
};

// Suffix shared by both violence refusals; it begins with a space so it can be appended straight
// to the first sentence.
const std::string Violence = " Violence rarely if ever solves anything. At least in this game.";

TEST(ActorCommandsTest, AnswersAndTheTurnsTheyCost)
{
    // Refusals still cost a turn; only "break butler" and "again" cost none. "exits" lists down,
    // east and north but not the secret west exit, and not in the order the hall's exits were
    // added.
    const std::vector<TypedCase> cases{
        {"kick butler", {"I don't think the butler would like to be kicked." + Violence}, 1},
        {"hit butler", {"I don't think the butler would like to be attacked." + Violence}, 1},
        {"search butler", {"I think the butler would object to being searched. Refused."}, 1},
        {"break butler", {"You cannot do that."}, 0},
        {"give apple to butler", {"The butler does not want the apple."}, 1},
        {"take lamp",
         {"The butler refuses to give you the lamp"},
         1,
         [](ActorWorldHarness& w) { w.Butler().AddContent(w.Get("Lamp"), true); }},
        {"s", {"You cannot go that way!"}, 1},
        {"go", {"Please also tell me which way would you like to proceed?"}, 1},
        {"wait", {"Time passes."}, 1},
        {"exits", {"You see several exits, {yellow}down{}, {yellow}east{} and {yellow}north{}"}, 1},
        {"inventory", {"You are not carrying anything."}, 1},
        {"again", {"Something is not quite right."}, 0},
        {"east",
         {"The study door is closed."},
         1,
         [](ActorWorldHarness& w) { w.Get<Door>("StudyDoor").IsClosed(); }},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.input);
        // A fresh world per case, so a move, a turn or a score from one case cannot leak into the
        // next.
        ActorWorldHarness world;
        if (c.setup) c.setup(world);
        // Cleared after setup, so messages printed by the setup are not taken for the command's
        // answer.
        world.ClearRecords();
        // Turns are measured as a difference, so the harness's starting turn does not matter.
        const int turn = world.State().CurrentTurn;

        world.Input(c.input);

        EXPECT_EQ(world.Screen.Texts(), c.texts);
        EXPECT_EQ(world.State().CurrentTurn - turn, c.turns);
    }
}

TEST(ActorCommandsTest, GoNorthWalksLikeNorth)
{
    // Three spellings of the same move must each land in the kitchen, show its title with the
    // score and use exactly one turn.
    for (const std::string input : {"go north", "north", "n"}) {
        SCOPED_TRACE(input);
        ActorWorldHarness world;
        world.Input(input);
        EXPECT_EQ(world.Player().Location, &world.RoomNamed("Kitchen"));
        EXPECT_EQ(world.Screen.LastTitle(), "Kitchen - [Score: 0 out of 74]");
        EXPECT_EQ(world.State().CurrentTurn, 1);
    }
}

TEST(ActorCommandsTest, LookTwiceShowsTheLongDescriptionBothTimes)
{
    ActorWorldHarness world;
    // Records are cleared before each look, so the second look's texts are checked on their own:
    // they must again start with the room title line and the long description.
    for (int look = 0; look < 2; ++look) {
        world.ClearRecords();
        world.Input("look");
        EXPECT_THAT(world.Screen.Texts(),
                    ElementsAre("#Hall", "The Hall is quiet.", "You see a lamp and a apple here.",
                                "The butler is here."));
    }
    // Each look costs one turn, so two looks give 2.
    EXPECT_EQ(world.State().CurrentTurn, 2);
}

TEST(ActorCommandsTest, DroppingAWornCoatTakesItOffFirst)
{
    ActorWorldHarness world;
    // Wearing the coat moves it from the kitchen onto the player, so dropping it must first take
    // it off.
    world.Player().Wear(world.Get<Wearable>("Coat"));
    world.ClearRecords();

    world.Input("drop coat");

    EXPECT_THAT(world.Screen.Texts(), ElementsAre("You take the coat off.", "You drop the coat"));
    EXPECT_FALSE(world.Player().IsWorn(world.Get<Wearable>("Coat")));
    // The dropped coat ends up in the hall, where the player stands.
    EXPECT_EQ(world.Get("Coat").Container, &world.RoomNamed("Hall"));
}

TEST(ActorCommandsTest, TheFirstConversationIsScoredBeforeItsFirstWords)
{
    ActorWorldHarness world;
    world.Butler().ScoreForTalking = 2;
    // The script speaks one line and then exits, so the engine must be back in normal parsing
    // afterwards.
    world.Butler().SetDialog(ActorDialog::Load(std::string_view(":main\nButler: Hello.\nexit\n")));

    world.Input("talk to butler");
    // The score line comes before the butler's first words; the trailing empty string is the blank
    // line that follows actor speech.
    EXPECT_THAT(world.Screen.Texts(),
                ElementsAre("[score +2]", "{cyan}The butler says:{} Hello.\n", ""));
    EXPECT_EQ(world.Engine->ParseMode(), EngineParseMode::Normal);
    EXPECT_EQ(world.State().CurrentTurn, 1);

    world.ClearRecords();
    world.Input("talk to butler");
    EXPECT_THAT(world.Screen.Texts(), ElementsAre("{cyan}The butler says:{} Hello.\n", ""));
    // The second conversation repeats the words without the score line, and the score stays at the
    // 2 awarded once.
    EXPECT_EQ(world.State().CurrentScore, 2);
}

}  // namespace
}  // namespace FablewrightEngine
