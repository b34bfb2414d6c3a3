// A small world declared only through the authoring operations, played by typed lines.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FablewrightEngine/Engine.h"
#include "FablewrightEngine/FluentGameDSL/ContainerDSL.h"
#include "FablewrightEngine/FluentGameDSL/DSL.h"
#include "FablewrightEngine/FluentGameDSL/RoomDSL.h"
#include "FablewrightEngine/GameEntities/CommonItems/WaterTap.h"
#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "tests/FablewrightEngine/Fixtures/EngineHarness.h"
#include "tests/FablewrightEngine/FluentGameDSL/DslTestWorld.h"

namespace FablewrightEngine::Testing {
namespace {

using ::testing::ElementsAre;

// The start room, Scullery, is found through the fixture's StartRoom, which Options sets to
// "Scullery". Its north exit names the PantryDoor class rather than a room, and
// ExitsNamedByClassLeadThroughTheDoor checks that going north ends in the Storeroom.
class Scullery : public InsideRoom {
public:
    FW_CLASS(Scullery)
    Scullery() : InsideRoom(ClassName)
    {
        ShortDescription = "Scullery";
        LongDescription = "A damp scullery.";
        RoomDSL::NorthTo<PantryDoor>(Exits);
    }
};

class Storeroom : public InsideRoom {
public:
    FW_CLASS(Storeroom)
    Storeroom() : InsideRoom(ClassName)
    {
        ShortDescription = "Storeroom";
        LongDescription = "Shelves, bare.";
        // The Storeroom's south exit names the same door class, so "north" and then "south" make a
        // round trip through one door.
        RoomDSL::SouthTo<PantryDoor>(Exits);
    }
};

// A scullery with a closed cupboard holding the knife, a sink with a tap on it and three
// paintings; north through the pantry door lies the storeroom.
void BuildScullery(GameState& state)
{
    Scullery* scullery = DSL::CreateRoom<Scullery>(state);
    DSL::CreateRoom<Storeroom>(state);
    DSL::CreateItem<PantryDoor>(state);
    Container* cupboard = ContainerDSL::IsClosed(ContainerDSL::ActAsBox(
        DSL::CreateContainer(state, "cupboard", "A plain cupboard.", "plain, cupboard")));
    // AddContainedItem returns the container it filled, so the inner call hands the cupboard, now
    // holding the knife, to the outer call, which puts it in the scullery.
    DSL::AddContainedItem(scullery,
                          DSL::AddContainedItem(cupboard, DSL::CreateItem<CarvingKnife>(state)));
    Container* sink =
        ContainerDSL::ActAsSurface(DSL::CreateContainer(state, "sink", "A sink.", "sink"));
    // The tap is created Fixed and Silent, as DSLTest shows. "examine sink" still lists nothing on
    // the sink, yet "examine tap" finds it.
    DSL::AddContainedItem(
        sink, DSL::CreateCommonItem<WaterTap>(
                  state, "SculleryTap", "tap", "A tap.", "tap",
                  [](const std::string& id) { return std::make_unique<WaterTap>(id); }));
    DSL::AddContainedItem(scullery, sink);
    // All three props share the short description "painting", so only their adjectives tell them
    // apart; a bare "take painting" asks which, naming each one "the painting".
    for (const char* size : {"large", "small", "tiny"}) {
        DSL::AddContainedItem(
            scullery, DSL::CreateProp(state, "painting", std::string("A ") + size + " painting.",
                                      std::string(size) + ", painting"));
    }
}

class AuthoredWorldTest : public ::testing::Test {
protected:
    // The harness is built from Options() before the body runs. Clearing the records after
    // StartNewGame means each test sees only what its own lines show.
    AuthoredWorldTest() : harness(Options())
    {
        harness.Engine->StartNewGame(false);
        harness.ClearRecords();
    }

    // Static so that it can be called in the initializer list, before the harness exists.
    static EngineHarness::Options Options()
    {
        EngineHarness::Options options;
        options.build = BuildScullery;
        options.configure = [](FixtureGame& game) { game.StartRoom = "Scullery"; };
        return options;
    }

    // The texts one typed line shows.
    std::vector<std::string> Type(const std::string& line)
    {
        // Only texts are returned: prompts and titles are left out of Screen.Texts().
        harness.ClearRecords();
        harness.Input(line);
        return harness.Screen.Texts();
    }

    EngineHarness harness;
};

TEST_F(AuthoredWorldTest, TheDeclaredWorldPlaysAsDeclared)
{
    EXPECT_THAT(Type("take knife"), ElementsAre("I don't see that here."));
    EXPECT_THAT(Type("examine cupboard"),
                ElementsAre("A plain cupboard.", "The cupboard is closed."));
    EXPECT_THAT(Type("open plain cupboard"), ElementsAre("You open the cupboard."));
    EXPECT_THAT(Type("examine cupboard"),
                ElementsAre("A plain cupboard.", "In the cupboard you see a knife."));
    // "dull" is one of the adjectives CarvingKnife declares for itself.
    EXPECT_THAT(Type("take dull knife"), ElementsAre("You take the knife."));
    // The tap on the sink is not listed, but it is there.
    EXPECT_THAT(Type("examine sink"), ElementsAre("A sink."));
    EXPECT_THAT(Type("examine tap"), ElementsAre("A tap."));
    EXPECT_THAT(Type("examine tiny painting"), ElementsAre("A tiny painting."));
    EXPECT_THAT(Type("take painting"),
                ElementsAre("Which do you mean, the painting, the painting or the painting?"));
}

TEST_F(AuthoredWorldTest, ExitsNamedByClassLeadThroughTheDoor)
{
    // Input is used directly because these steps check only where the player ends up, not what is
    // shown.
    harness.Input("north");
    GameState& state = harness.State();
    EXPECT_EQ(state.Player->Location, state.Find<Storeroom>());
    harness.Input("south");
    EXPECT_EQ(state.Player->Location, state.Find<Scullery>());
}

}  // namespace
}  // namespace FablewrightEngine::Testing
