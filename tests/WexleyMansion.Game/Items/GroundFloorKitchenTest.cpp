// The cup, soap, glass cabinet and knife puzzle played through the engine in a small kitchen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FablewrightEngine/FluentGameDSL/DSL.h"
#include "FablewrightEngine/GameEntities/CommonItems/WaterTap.h"
#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "FablewrightEngine/GameEntities/Room.h"
#include "WexleyMansion.Game/Items/Cellar/MeatPiece.h"
#include "WexleyMansion.Game/Items/Cellar/MeatSlab.h"
#include "WexleyMansion.Game/Items/GroundFloor/CarvingKnife.h"
#include "WexleyMansion.Game/Items/GroundFloor/Cup.h"
#include "WexleyMansion.Game/Items/GroundFloor/CupOfSoapWater.h"
#include "WexleyMansion.Game/Items/GroundFloor/CupOfWater.h"
#include "WexleyMansion.Game/Items/GroundFloor/GlassCabinet.h"
#include "WexleyMansion.Game/Items/GroundFloor/GlassCabinetHinge.h"
#include "WexleyMansion.Game/Items/GroundFloor/Knifesharpener.h"
#include "WexleyMansion.Game/Items/GroundFloor/SharpenedCarvingKnife.h"
#include "WexleyMansion.Game/Items/GroundFloor/SmallSoapBar.h"
#include "tests/FablewrightEngine/Fixtures/EngineHarness.h"

namespace WexleyMansion::Game {
namespace {

using namespace FablewrightEngine;
using FablewrightEngine::Testing::EngineHarness;
using Lines = std::vector<std::string>;

// A tap of a class derived from the engine's: the puzzle's handlers must not take it for one.
class GildedTap final : public WaterTap {
public:
    FW_CLASS(GildedTap)
    GildedTap() : WaterTap(ClassName) { ShortDescription = "gilded tap"; }
};

// Expected answer to "open cabinet" while the hinges are still dry. Both the solving-order test
// and the wrong-steps table use it, so a wording change only needs to be made here.
const std::string StuckText =
    "You try to open the glass cabinet, but the hinges are really stuck.\nNo amount of force "
    "seems to be enough to open it. Maybe lubricating would help?";
// First line shown when the soap water goes onto the hinges. "[score +2]" always follows it, both
// in the solving order and in every Ways case.
const std::string Lubricated = "You lubricate the glass cabinet hinges with the soap water.";

// Everything in one kitchen: the player holds the cup, the soap and the sharpener; the cabinet
// holds the dull knife and the hinges; the replacements wait out of play.
void BuildKitchen(GameState& state)
{
    // The id "Kitchen" has to match the fixture's StartRoom and the Find<Room>("Kitchen") lookups
    // in the meat test.
    auto room = std::make_unique<Room>("Kitchen");
    room->ShortDescription = "Kitchen";
    room->LongDescription = "A kitchen.";
    // AddRoom takes ownership of the room and hands back a raw pointer, which is then used for all
    // the contents below.
    Room* kitchen = state.AddRoom(std::move(room));
    // The plain tap is a WaterTap itself. It is registered with noun "tap" and adjective "water",
    // so "water tap" picks it while "gilded tap" picks the derived one.
    auto tap = std::make_unique<WaterTap>("KitchenTap");
    tap->ShortDescription = "water tap";
    DSL::AddContainedItem(kitchen, state.AddItem(std::move(tap), {"tap"}, {"water"}));
    DSL::AddContainedItem(kitchen,
                          state.AddItem(std::make_unique<GildedTap>(), {"tap"}, {"gilded"}));
    // The cabinet pointer is kept so the dull knife and the hinges can be put inside it.
    GlassCabinet* cabinet = DSL::CreateItem<GlassCabinet>(state);
    DSL::AddContainedItem(kitchen, cabinet);
    // The knife starts inside the locked cabinet. That is why "use knife with sharpener", in
    // either order, answers "You cannot reach the dull carving knife." until the cabinet has been
    // opened.
    DSL::AddContainedItem(cabinet, DSL::CreateItem<CarvingKnife>(state));
    // The hinges are cabinet contents as well, yet the tests lubricate them while the cabinet is
    // still locked and closed.
    DSL::AddContainedItem(cabinet, DSL::CreateItem<GlassCabinetHinge>(state));
    // A plain container, used only as a wrong target for the soap and for the soap water.
    DSL::AddContainedItem(
        kitchen, DSL::CreateContainer(state, "ToiletToilet", "toilet", "A toilet.", "toilet"));
    // The only target the sharp knife accepts: the meat test expects cutting it to score +2 and to
    // hand over the meat piece.
    DSL::AddContainedItem(kitchen, DSL::CreateItem<MeatSlab>(state));
    // The meat piece starts out of play. The first cut moves it to the player, and a second cut
    // does not take it again.
    DSL::CreateItem<MeatPiece>(state);
    // Cup, soap and sharpener start out of play here. The fixture constructor hands them to the
    // player once the game has started.
    DSL::CreateItem<Cup>(state);
    DSL::CreateItem<SmallSoapBar>(state);
    DSL::CreateItem<Knifesharpener>(state);
    // Each replacement starts without a container, and the puzzle swaps them in: cup to cup of
    // water to cup of soap water and back to cup, and dull knife to sharpened knife. An item that
    // is swapped out goes back to a null container, which is what OutOfPlay checks.
    DSL::CreateItem<CupOfWater>(state);
    DSL::CreateItem<CupOfSoapWater>(state);
    DSL::CreateItem<SharpenedCarvingKnife>(state);
}

class GroundFloorKitchen : public ::testing::Test {
protected:
    // Each test gets a fresh engine with BuildKitchen as the world and the kitchen as the starting
    // room.
    GroundFloorKitchen()
        : harness(EngineHarness::Options{
              .build = BuildKitchen,
              .configure = [](Testing::FixtureGame& game) { game.StartRoom = "Kitchen"; }})
    {
        // The inventory is filled only after StartNewGame, so State().Player is the player of the
        // running game.
        harness.Engine->StartNewGame(false);
        // Each Find<T> returns a different pointer type, so they are cast to Item* to give the
        // braced list a single element type for the loop.
        for (Item* item : {static_cast<Item*>(State().Find<Cup>()),
                           static_cast<Item*>(State().Find<SmallSoapBar>()),
                           static_cast<Item*>(State().Find<Knifesharpener>())}) {
            // AddContent makes the player the item's Container, which is exactly what Carried<T>
            // compares against.
            State().Player->AddContent(*item);
        }
    }

    // What one typed line shows, prompts left out.
    Lines Type(const std::string& line)
    {
        // Clearing first means Texts() holds only this line's output. Without it, every expected
        // vector would also contain the lines from earlier turns.
        harness.ClearRecords();
        harness.Input(line);
        return harness.Screen.Texts();
    }

    GameState& State() { return harness.State(); }
    // The running total that the "[score +N]" lines add up to. The tests compare it to check that
    // each step scores only once.
    int Score() { return State().CurrentScore; }
    template <class T>
    bool Carried()
    {
        // The result of Find<T> is dereferenced unchecked, so T must be one of the items created
        // in BuildKitchen.
        return State().Find<T>()->Container == State().Player;
    }
    template <class T>
    bool OutOfPlay()
    {
        // Being out of play means having no container at all, neither a room nor the player.
        return State().Find<T>()->Container == nullptr;
    }
    void MakeSoapWater()
    {
        // Setup for the tests that start from soap water. It earns one point for the filling and
        // one for the dissolving, which is why the caller measures its score after this call.
        Type("fill cup from water tap");
        Type("put soap into cup");
        ASSERT_TRUE(Carried<CupOfSoapWater>());
    }

    // Declared last but the only member, so it is built in the constructor's initializer list
    // before the constructor body types anything.
    EngineHarness harness;
};

// Points traced through the intended order: fill +1, dissolve +1, lubricate +2, sharpen +2, giving
// 6. Every repeated or premature step in between answers with text alone.
TEST_F(GroundFloorKitchen, TheSolvingOrderScoresEachStepOnce)
{
    EXPECT_EQ(Type("fill cup from water tap"),
              (Lines{"You fill the cup with water.", "[score +1]"}));
    EXPECT_TRUE(Carried<CupOfWater>());
    EXPECT_TRUE(OutOfPlay<Cup>());
    // The cup is now a CupOfWater, and the tap refuses to fill it again without scoring.
    EXPECT_EQ(Type("fill cup from water tap"), (Lines{"It is already filled."}));

    EXPECT_EQ(Type("put soap into cup"),
              (Lines{"You dissolve the small soapbar in the cup of water.", "[score +1]"}));
    EXPECT_TRUE(Carried<CupOfSoapWater>());
    EXPECT_TRUE(OutOfPlay<CupOfWater>());
    EXPECT_TRUE(OutOfPlay<SmallSoapBar>());

    // Before lubrication, these three refusals leave the score at the 2 it had, so refusals score
    // nothing.
    EXPECT_EQ(Type("open cabinet"), (Lines{StuckText}));
    EXPECT_EQ(Type("use knife with sharpener"),
              (Lines{"You cannot reach the dull carving knife."}));
    EXPECT_EQ(Type("pour cup into cabinet"),
              (Lines{"I don't think I should pour the cup of soap water into the glass cabinet."}));
    EXPECT_EQ(Score(), 2);

    // Lubricating only unlocks the cabinet; it stays closed. The empty Cup comes back to the
    // player, and the knife stays out of reach until "open cabinet".
    EXPECT_EQ(Type("pour cup onto hinges"), (Lines{Lubricated, "[score +2]"}));
    auto* cabinet = State().Find<GlassCabinet>();
    EXPECT_FALSE(cabinet->HasState(ItemState::Locked));
    EXPECT_TRUE(cabinet->HasState(ItemState::Closed));
    EXPECT_TRUE(Carried<Cup>());
    EXPECT_TRUE(OutOfPlay<CupOfSoapWater>());
    EXPECT_EQ(Type("use knife with sharpener"),
              (Lines{"You cannot reach the dull carving knife."}));

    // Sharpening swaps the knife inside the cabinet: the sharpened knife's Container is the
    // cabinet, not the player.
    EXPECT_EQ(Type("open cabinet"), (Lines{"You open the glass cabinet."}));
    EXPECT_EQ(Type("use sharpener with knife"),
              (Lines{"You sharpen the dull carving knife", "[score +2]"}));
    EXPECT_EQ(State().Find<SharpenedCarvingKnife>()->Container, cabinet);
    EXPECT_TRUE(OutOfPlay<CarvingKnife>());
    // Once sharpened, both argument orders give the same refusal and no points.
    EXPECT_EQ(Type("use sharpener with knife"),
              (Lines{"The sharp carving knife is already pretty sharp!"}));
    EXPECT_EQ(Type("use knife with sharpener"),
              (Lines{"The sharp carving knife is already pretty sharp!"}));

    // The empty cup fills again, for nothing; no soap is left for more soap water.
    EXPECT_EQ(Type("fill cup from water tap"), (Lines{"You fill the cup with water."}));
    EXPECT_TRUE(Carried<CupOfWater>());
    // 1 + 1 + 2 + 2 = 6; the second filling added nothing.
    EXPECT_EQ(Score(), 6);
}

// Every row is a refusal in the opening state. Afterwards the inventory, the cabinet's
// Locked|Closed state, the knife's place, the cup's FilledWithWater flag and the score of 0 must
// all be untouched.
TEST_F(GroundFloorKitchen, WrongStepsAreRefusedAndChangeNothing)
{
    struct Case {
        const char* typed;
        std::string answer;
    };
    // The rows run one after another on a single game, so each row also relies on the earlier ones
    // having changed nothing.
    const Case cases[] = {
        {"fill cup",
         "Please be more specific, how, what or from where do you want to fill the "
         "cup with?"},
        {"fill cup from soap", "The cup cannot be filled."},
        {"fill cup from gilded tap", "The cup cannot be filled."},
        {"use cup with gilded tap", "I don't know how to do that."},
        {"use cup with soap", "I don't know how to do that."},
        {"put soap into cup", "That makes no sense. Maybe put some water in it first?"},
        {"put soap into toilet",
         "There are specific chemicals to clean a toilet, I never heard of "
         "dropping soap into it. So I will not put it in."},
        {"use soap with water tap", "That would just make a mess."},
        {"lubricate hinges", "What do you want to lubricate the glass cabinet hinges with?"},
        {"lubricate hinges with soap",
         "You cannot use the small soapbar to lubricate the glass cabinet hinges, you need to get "
         "the lubricant inside the hinge. Maybe if you dissolved the soap in something?"},
        {"lubricate hinges with cup",
         "I don't think that the cup can be used to lubricate the glass cabinet hinges."},
        {"open cabinet", StuckText},
        {"use knife with sharpener", "You cannot reach the dull carving knife."},
        {"use sharpener with knife", "You cannot reach the dull carving knife."},
        {"use knife with cup", "I don't know how to do that."},
        {"use sharpener with cup", "I don't know how to do that."},
    };
    for (const Case& c : cases) {
        // Streaming the typed line names the row that failed.
        EXPECT_EQ(Type(c.typed), (Lines{c.answer})) << c.typed;
    }
    EXPECT_TRUE(Carried<Cup>());
    EXPECT_TRUE(Carried<SmallSoapBar>());
    EXPECT_TRUE(State().Find<GlassCabinet>()->HasState(ItemState::Locked | ItemState::Closed));
    EXPECT_EQ(State().Find<CarvingKnife>()->Container, State().Find<GlassCabinet>());
    EXPECT_FALSE(State().Find<Cup>()->HasItemFlag("FilledWithWater"));
    EXPECT_EQ(Score(), 0);
}

// After one filling, the cup of water accepts nothing but the soap. The score stays at the single
// point the filling gave.
TEST_F(GroundFloorKitchen, TheCupOfWaterTakesOnlyTheSoap)
{
    EXPECT_EQ(Type("use cup with water tap"),
              (Lines{"You fill the cup with water.", "[score +1]"}));
    // Refusal messages name the item's current form: "cup of water" here, where the empty-cup
    // table said "cup".
    const std::pair<const char*, std::string> refusals[] = {
        {"use cup with water tap", "It is already filled."},
        {"fill cup from gilded tap", "The cup of water cannot be filled."},
        {"use cup with sharpener", "I don't know how to do that."},
        {"use soap with sharpener", "That would just make a mess."},
        {"lubricate hinges with cup",
         "I don't think that the cup of water can be used to lubricate the glass cabinet hinges."},
    };
    // Each pair is bound to typed and answer in turn; the typed line is streamed so a failure
    // names its command.
    for (const auto& [typed, answer] : refusals) {
        EXPECT_EQ(Type(typed), (Lines{answer})) << typed;
    }
    EXPECT_TRUE(Carried<CupOfWater>());
    EXPECT_TRUE(Carried<SmallSoapBar>());
    EXPECT_EQ(Score(), 1);
}

TEST_F(GroundFloorKitchen, TheSoapWaterGoesOnTheHingesOnly)
{
    MakeSoapWater();
    // Taken after MakeSoapWater, so its two points are excluded and each refusal below must add
    // zero.
    const int before = Score();
    const std::pair<const char*, std::string> refusals[] = {
        {"use cup with water tap", "It is already filled."},
        {"fill cup from water tap", "It is already filled."},
        {"fill cup from gilded tap", "The cup of soap water cannot be filled."},
        {"use cup with sharpener", "I don't know how to do that."},
        {"pour cup onto cabinet",
         "I don't think I should pour the cup of soap water onto the glass cabinet."},
        {"pour cup into toilet",
         "I don't think I should pour the cup of soap water into the toilet."},
        {"lubricate hinges with sharpener",
         "I don't think that the knifesharpener can be used to lubricate the glass cabinet "
         "hinges."},
    };
    for (const auto& [typed, answer] : refusals) {
        EXPECT_EQ(Type(typed), (Lines{answer})) << typed;
    }
    EXPECT_TRUE(Carried<CupOfSoapWater>());
    // Every wrong target leaves the hinges dry, so the cabinet is still locked.
    EXPECT_TRUE(State().Find<GlassCabinet>()->HasState(ItemState::Locked));
    EXPECT_EQ(Score(), before);
}

TEST_F(GroundFloorKitchen, TheSharpKnifeCutsOnePieceOfMeat)
{
    // The sharp knife is handed over directly, skipping the cabinet puzzle.
    State().Player->AddContent(*State().Find<SharpenedCarvingKnife>());
    // The pointer is taken before cutting; until then the piece has no container.
    MeatPiece* piece = State().Find<MeatPiece>();
    EXPECT_EQ(Type("use sharp knife with cup"), (Lines{"I don't know how to do that."}));
    EXPECT_EQ(Type("use sharp knife with meatslab"),
              (Lines{"You cut a piece of meat from the meatslab", "[score +2]"}));
    EXPECT_EQ(piece->Container, State().Player);
    // The piece is put back in the kitchen so the check shows that a second cut neither takes it
    // again nor scores. The refusal does not depend on the player still carrying the piece.
    State().Find<Room>("Kitchen")->AddContent(*piece);
    EXPECT_EQ(Type("use sharp knife with meatslab"),
              (Lines{"You already cut a piece of meat. No need for more (at least for now)."}));
    EXPECT_EQ(piece->Container, State().Find<Room>("Kitchen"));
    // Only the first cut scored its 2 points.
    EXPECT_EQ(Score(), 2);
}

// Each way of dissolving the soap and of oiling the hinges does the same.
struct Ways {
    const char* dissolve;
    const char* lubricate;
};

// Reuses the kitchen fixture unchanged, adding only the parameter.
class GroundFloorKitchenWays : public GroundFloorKitchen,
                               public ::testing::WithParamInterface<Ways> {};

// Filling +1, dissolving +1 and lubricating +2 reach 4 whichever phrasings are used.
TEST_P(GroundFloorKitchenWays, DissolvingAndLubricatingEndWithTheEmptyCupAndAnUnlockedCabinet)
{
    // The filling's output is not checked; it gives the first of the four points.
    Type("fill cup from water tap");
    EXPECT_EQ(Type(GetParam().dissolve),
              (Lines{"You dissolve the small soapbar in the cup of water.", "[score +1]"}));
    EXPECT_TRUE(OutOfPlay<SmallSoapBar>());
    EXPECT_TRUE(Carried<CupOfSoapWater>());
    EXPECT_EQ(Type(GetParam().lubricate), (Lines{Lubricated, "[score +2]"}));
    EXPECT_TRUE(Carried<Cup>());
    EXPECT_TRUE(OutOfPlay<CupOfSoapWater>());
    EXPECT_FALSE(State().Find<GlassCabinet>()->HasState(ItemState::Locked));
    EXPECT_EQ(Score(), 4);
}

// The empty prefix leaves the suite unnamed. The cases cover three dissolve phrasings (both
// argument orders of "use") and four lubricate phrasings, among them "into hinges" as well as
// "onto hinges".
INSTANTIATE_TEST_SUITE_P(, GroundFloorKitchenWays,
                         ::testing::Values(Ways{"put soap into cup", "pour cup onto hinges"},
                                           Ways{"use soap with cup", "use cup with cabinet"},
                                           Ways{"use cup with soap", "use cup with hinges"},
                                           Ways{"put soap into cup", "pour cup into hinges"},
                                           Ways{"put soap into cup", "lubricate hinges with cup"}));

}  // namespace
}  // namespace WexleyMansion::Game
