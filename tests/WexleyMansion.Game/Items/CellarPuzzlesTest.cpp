// The fuse box, the wine and the potatoes played through the engine on a small workshop world.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FablewrightEngine/FluentGameDSL/DSL.h"
#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "FablewrightEngine/GameEntities/Room.h"
#include "WexleyMansion.Game/Items/Cellar/DruggedWineBottle.h"
#include "WexleyMansion.Game/Items/Cellar/Potatoes.h"
#include "WexleyMansion.Game/Items/Cellar/SmallSackOfPotatoes.h"
#include "WexleyMansion.Game/Items/Cellar/WineBottle.h"
#include "WexleyMansion.Game/Items/GroundFloor/CircuitBreaker.h"
#include "WexleyMansion.Game/Items/GroundFloor/CircuitBreakerBox.h"
#include "WexleyMansion.Game/Items/GroundFloor/CircuitBreakerKeypad.h"
#include "WexleyMansion.Game/Items/GroundFloor/SleepingPill.h"
#include "WexleyMansion.Game/Items/GroundFloor/SmallSack.h"
#include "WexleyMansion.Game/Items/GroundFloor/WineGlass.h"
#include "WexleyMansion.Game/Items/GroundFloor/WineGlassWithDruggedWine.h"
#include "WexleyMansion.Game/Items/GroundFloor/WineGlassWithWine.h"
#include "tests/FablewrightEngine/Fixtures/EngineHarness.h"

namespace WexleyMansion::Game {
namespace {

using namespace FablewrightEngine;
using FablewrightEngine::Testing::EngineHarness;

// The player stands in the workshop with the box and keypad; everything else is carried or
// lies on the floor, and the objects that replace others wait out of play.
void BuildWorkshop(GameState& state)
{
    // A single room holds every object the three puzzles need.
    auto room = std::make_unique<Room>("Workshop");
    room->ShortDescription = "Workshop";
    room->LongDescription = "A dusty workshop.";
    Room* workshop = state.AddRoom(std::move(room));
    // The box and keypad are placed in the room so both can be addressed by name.
    DSL::AddContainedItem(workshop, DSL::CreateItem<CircuitBreakerBox>(state));
    DSL::AddContainedItem(workshop, DSL::CreateItem<CircuitBreakerKeypad>(state));
    DSL::AddContainedItem(workshop, DSL::CreateItem<CircuitBreaker>(state));
    DSL::AddContainedItem(workshop, DSL::CreateItem<WineBottle>(state));
    DSL::AddContainedItem(workshop, DSL::CreateItem<WineGlass>(state));
    DSL::AddContainedItem(workshop, DSL::CreateItem<SleepingPill>(state));
    DSL::AddContainedItem(workshop, DSL::CreateItem<SmallSack>(state));
    DSL::AddContainedItem(workshop, DSL::CreateItem<Potatoes>(state));
    // These four replacements are created but never placed. Their Container stays null until a
    // puzzle step swaps one of them in for the item it replaces.
    DSL::CreateItem<DruggedWineBottle>(state);
    DSL::CreateItem<WineGlassWithWine>(state);
    DSL::CreateItem<WineGlassWithDruggedWine>(state);
    DSL::CreateItem<SmallSackOfPotatoes>(state);
}

class CellarPuzzles : public ::testing::Test {
protected:
    // Builds the workshop world, makes it the start room and starts a game, so every test begins
    // standing in the workshop with a score of 0.
    CellarPuzzles()
        : harness(EngineHarness::Options{
              .build = BuildWorkshop,
              .configure = [](Testing::FixtureGame& game) { game.StartRoom = "Workshop"; }})
    {
        harness.Engine->StartNewGame(false);
    }

    // What one typed line shows, prompts left out.
    std::vector<std::string> Type(const std::string& line)
    {
        // Clears the earlier records so that Texts holds only what this one line produced.
        harness.ClearRecords();
        harness.Input(line);
        return harness.Screen.Texts();
    }

    GameState& State() { return harness.State(); }
    int Score() { return State().CurrentScore; }

    EngineHarness harness;
};

TEST_F(CellarPuzzles, FuseBoxOpensWithTheCodeAndTakesTheBreakerOnce)
{
    // The box stays locked until the keypad takes the right code.
    EXPECT_EQ(Type("open box"),
              (std::vector<std::string>{"You can't, the circuit breaker box is locked."}));
    // A wrong code only beeps; it neither scores nor unlocks anything.
    EXPECT_EQ(Type("enter 123456 on keypad"),
              (std::vector<std::string>{
                  "You enter 123456 on the circuit breaker box keypad, it makes a long beep and "
                  "a red led flashes. Wrong code maybe?"}));
    // The right code gives one point. Entering it again draws no reaction and no further point.
    EXPECT_EQ(Type("enter 305762 on keypad"),
              (std::vector<std::string>{
                  "The circuit breaker box keypad makes a chirping sound and a green led flashes.",
                  "[score +1]"}));
    EXPECT_EQ(Score(), 1);
    EXPECT_EQ(Type("enter 305762 on keypad"),
              (std::vector<std::string>{"The circuit breaker box keypad does not react to you "
                                        "pushing the buttons on it."}));
    EXPECT_EQ(Score(), 1);

    // Taking the breaker is worth one more point, which brings the score to 2.
    Type("take breaker");
    EXPECT_EQ(Score(), 2);
    // Fitting the breaker is refused while the box is closed.
    EXPECT_EQ(Type("put breaker into box"),
              (std::vector<std::string>{"The circuit breaker box is closed."}));
    EXPECT_EQ(Type("open box"), (std::vector<std::string>{"You open the circuit breaker box."}));
    const std::vector<std::string> open = Type("examine box");
    ASSERT_FALSE(open.empty());
    // Only the last line of the description is checked; while the old breaker is in place, it says
    // the breaker is burned out.
    EXPECT_NE(open.back().find("burned out."), std::string::npos);

    // Fixing adds two points, for 1 + 1 + 2 = 4 in total. It sets CellarCircuitBreakerFixed and
    // takes the new breaker out of play, so a second fix cannot find it.
    EXPECT_EQ(Type("fix breaker"),
              (std::vector<std::string>{
                  "You replace the broken circuit breaker. It clicks into place.", "[score +2]"}));
    EXPECT_EQ(Score(), 4);
    EXPECT_TRUE(State().HasGameFlag("CellarCircuitBreakerFixed"));
    EXPECT_EQ(State().Find<CircuitBreaker>()->Container, nullptr);
    EXPECT_EQ(Type("fix breaker"), (std::vector<std::string>{"I don't see that here."}));
    // After the fix, the box description no longer mentions a burned-out breaker.
    EXPECT_EQ(Type("examine box").back(),
              "It is open. It contains all the circuit breakers for the mansion.");
}

TEST_F(CellarPuzzles, DruggingTheBottleAfterFillingLeavesThePlainWineInTheGlass)
{
    Type("take glass");
    Type("take bottle");
    // Filling swaps the empty glass for WineGlassWithWine, and the new glass is held by the
    // player.
    EXPECT_EQ(Type("fill glass from bottle"),
              (std::vector<std::string>{"You pour wine into the wine glass."}));
    EXPECT_EQ(State().Find<WineGlassWithWine>()->Container, State().Player);
    // The filled glass refuses a second fill.
    EXPECT_EQ(Type("fill glass from bottle"),
              (std::vector<std::string>{"The wine glass is already full of wine."}));

    const int before = Score();
    // The pill and the plain bottle both leave play, the drugged bottle takes their place, and the
    // step is worth two points.
    EXPECT_EQ(Type("put pill into bottle"),
              (std::vector<std::string>{"You drop the sleeping pill into the wine bottle, and "
                                        "shake it so it would dissolve.\nDrugged wine, et voila!",
                                        "[score +2]"}));
    EXPECT_EQ(Score(), before + 2);
    EXPECT_EQ(State().Find<SleepingPill>()->Container, nullptr);
    EXPECT_EQ(State().Find<WineBottle>()->Container, nullptr);
    EXPECT_NE(State().Find<DruggedWineBottle>()->Container, nullptr);
    // The glass filled before the drugging keeps its plain wine.
    EXPECT_NE(State().Find<WineGlassWithWine>()->Container, nullptr);
    EXPECT_EQ(State().Find<WineGlassWithDruggedWine>()->Container, nullptr);
}

TEST_F(CellarPuzzles, TheSackIsFilledOnceAndThePileStays)
{
    // Bare potatoes cannot be carried; they need something to go into.
    EXPECT_EQ(Type("take potatoes"),
              (std::vector<std::string>{"So what now, you want to carry around potatoes? No "
                                        "way. Find something to put them into."}));
    Type("take sack");
    // Fill with no source named asks what to fill the sack with.
    EXPECT_EQ(Type("fill sack"),
              (std::vector<std::string>{"What do you want to fill the small cloth sack with?"}));
    const int before = Score();
    // Putting the potatoes in swaps the sack for SmallSackOfPotatoes in the player's hands and
    // gives one point. The Potatoes pile keeps a container, so it stays in the world.
    EXPECT_EQ(Type("put potatoes into sack"),
              (std::vector<std::string>{"You fill the sack with potatoes.", "[score +1]"}));
    EXPECT_EQ(Score(), before + 1);
    EXPECT_EQ(State().Find<SmallSackOfPotatoes>()->Container, State().Player);
    EXPECT_NE(State().Find<Potatoes>()->Container, nullptr);
    // The filled sack refuses to be opened.
    EXPECT_EQ(
        Type("open sack"),
        (std::vector<std::string>{"No need to open it, you would just loose some potatoes."}));
}

}  // namespace
}  // namespace WexleyMansion::Game
