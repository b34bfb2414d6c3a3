// The cellar in the built mansion: down through the kitchen's trapdoor, the light switch with
// and without power, what its lights need left in its dark, and the wine-cellar door with its key.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "FablewrightEngine/FluentGameDSL/DSL.h"
#include "FablewrightEngine/GameEntities/ItemState.h"
#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "FablewrightEngine/GameEntities/Room.h"
#include "FablewrightEngine/GameState.h"
#include "WexleyMansion.Game/Items/Cellar/WineCellarDoor.h"
#include "WexleyMansion.Game/Items/GroundFloor/CircuitBreaker.h"
#include "WexleyMansion.Game/Items/GroundFloor/WineCellarKey.h"
#include "tests/WexleyMansion.Game/MansionHarness.h"

namespace WexleyMansion::Game {
namespace {

namespace FW = FablewrightEngine;

// True when text finishes with end. The size check runs first so that text.size() - end.size() can
// never wrap around on an unsigned type; an empty end always matches.
bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Used where a typed line shows extra output around the phrase under test, so only that phrase is
// checked rather than the whole screen.
bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Each test gets its own fully built mansion through MansionHarness, so flags, scores and item
// positions never carry over from one test to the next.
class CellarInTheHouse : public ::testing::Test {
protected:
    // What a typed line shows, without the blank the screen leaves after a row's last word.
    std::string Type(const std::string& line)
    {
        std::string shown;
        for (char c : mansion.Type(line)) {
            // Drops only the one space right before each newline. For example, "dark \n>" becomes
            // "dark\n>", which lets whole-screen expectations be written without trailing blanks.
            // Spaces anywhere else are kept.
            if (c == '\n' && !shown.empty() && shown.back() == ' ') shown.pop_back();
            shown += c;
        }
        return shown;
    }
    bool Lit(const char* roomId) const
    {
        // Reads the LightsOn bit from the room's own State flags, found by its internal id.
        return FW::Any(mansion.State().Find<FW::Room>(roomId)->State & FW::ItemState::LightsOn);
    }
    int Score() const { return mansion.State().CurrentScore; }

    // Owns the game state that every helper above reads.
    Testing::MansionHarness mansion;
};

TEST_F(CellarInTheHouse, TheTrapdoorLeadsDownFromTheKitchenOnceOpened)
{
    mansion.State().PutPlayerInLocation("Kitchen");
    // With the trapdoor still closed, going down is refused with the trapdoor message.
    EXPECT_EQ(Type("down"), "The cellar trapdoor is closed.\n\n>");
    EXPECT_EQ(Type("open trapdoor"), "You open the cellar trapdoor.\n\n>");
    // Once the trapdoor is open, down leads to the Cellar and up leads back to the Kitchen.
    Type("down");
    EXPECT_EQ(mansion.State().Player->Location->InternalId, "Cellar");
    Type("up");
    EXPECT_EQ(mansion.State().Player->Location->InternalId, "Kitchen");
}

TEST_F(CellarInTheHouse, TheSwitchLightsTheFourRoomsOnlyOnceThePowerIsBack)
{
    mansion.State().PutPlayerInLocation("Cellar");
    // Without power the switch does nothing. The attempt still sets TriedCellarLights, and the
    // cellar stays dark.
    EXPECT_EQ(Type("turn on switch"), "You flip the lightswitch but nothing happens.\n\n>");
    EXPECT_TRUE(mansion.State().HasGameFlag("TriedCellarLights"));
    EXPECT_FALSE(Lit("Cellar"));

    // Setting the breaker flag directly gives the cellar power without playing the fuse-box
    // puzzle.
    mansion.State().SetGameFlag("CellarCircuitBreakerFixed");
    const std::string on = Type("turn on switch");
    EXPECT_TRUE(Contains(on, "You turn the lightswitch on.")) << on;
    EXPECT_TRUE(EndsWith(on, "The lights turn on.\n\n>")) << on;
    // One switch lights all four cellar rooms, and switching it off darkens all four again.
    for (const char* room : {"Cellar", "Larder", "RootCellar", "WineCellar"})
        EXPECT_TRUE(Lit(room)) << room;

    const std::string off = Type("turn off switch");
    EXPECT_TRUE(EndsWith(off, "The lights go out and it is now dark in the cellar.\n\n>")) << off;
    for (const char* room : {"Cellar", "Larder", "RootCellar", "WineCellar"})
        EXPECT_FALSE(Lit(room)) << room;
}

// The breaker, and the notice board with the fuse box's code on its yellow note, are what the
// lights need; each way of leaving them in the dark cellar must still let the player light it.
TEST(CellarInTheDark, WhatTheLightsNeedIsNotLostInTheirDark)
{
    // Name labels the case in failure traces. LeaveInTheDark is the lines typed in the dark
    // cellar. LeftInTheCellar is what FindObject must then find lying there. GetBack is the line
    // that must still work in the dark and the text it must show.
    struct Case {
        const char* Name;
        std::vector<std::string> LeaveInTheDark;
        const char* LeftInTheCellar;
        // A line typed in the dark, and what it must show.
        std::pair<std::string, std::string> GetBack;
    };
    const Case cases[] = {
        {"dropped breaker",
         {"drop breaker"},
         "CircuitBreaker",
         {"take breaker", "You take the circuit breaker."}},
        {"breaker in the dropped notice board",
         {"put breaker into board", "drop board"},
         "notice board",
         {"take breaker", "You take the circuit breaker."}},
        {"notice board with the unread note",
         {"drop board"},
         "notice board",
         {"read yellow note", "code for circuit breaker box is 305762."}},
    };
    // Every case builds a fresh mansion, so the items dropped in one case are not already on the
    // cellar floor in the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Testing::MansionHarness mansion;
        FW::GameState& state = mansion.State();
        state.PutPlayerInLocation("Kitchen");
        // The player starts out carrying both the breaker and the notice board, so each case only
        // has to decide what gets left behind.
        FW::DSL::AddContainedItem(state.Player, state.Find<CircuitBreaker>());
        FW::DSL::AddContainedItem(state.Player, state.Find<FW::Item>("notice board"));
        mansion.Type("open trapdoor");
        mansion.Type("down");
        ASSERT_EQ(state.Player->Location->InternalId, "Cellar");
        for (const std::string& line : c.LeaveInTheDark) mansion.Type(line);
        // Proves the item really lies on the cellar floor, meaning its container is the room
        // itself and not the player.
        EXPECT_EQ(state.FindObject(c.LeftInTheCellar)->Container, state.Player->Location);
        // In the dark, the left item must still be reachable by its name.
        const std::string back = mansion.Type(c.GetBack.first);
        EXPECT_TRUE(Contains(back, c.GetBack.second)) << back;

        // Back up to the kitchen and south to the fuse box, then the code read off the yellow note
        // unlocks the keypad so the box can be opened.
        for (const char* line : {"up", "south", "enter 305762 on keypad", "open box"}) {
            mansion.Type(line);
        }
        // Only the breaker recovered in the dark can be fitted here, so this step fails if the
        // get-back line did not really return it.
        const std::string fitted = mansion.Type("put breaker into box");
        EXPECT_TRUE(Contains(fitted, "It clicks into place.")) << fitted;
        mansion.Type("north");
        mansion.Type("down");
        const std::string lit = mansion.Type("turn on switch");
        EXPECT_TRUE(Contains(lit, "The lights turn on.")) << lit;
        // With the lights on, the way north from the Cellar into the Larder is open.
        mansion.Type("north");
        EXPECT_EQ(state.Player->Location->InternalId, "Larder");
    }
}

TEST_F(CellarInTheHouse, TheWineCellarKeyUnlocksItsDoorForOnePointOnce)
{
    FW::GameState& state = mansion.State();
    // Powers the cellar and lights it first, so the key and door tests do not run in the dark.
    state.SetGameFlag("CellarCircuitBreakerFixed");
    state.PutPlayerInLocation("Cellar");
    Type("turn on switch");
    // The key is placed straight into the player's inventory, so picking it up is not part of this
    // test.
    FW::DSL::AddContainedItem(state.Player, state.Find<WineCellarKey>());

    // A closed door blocks the way east.
    EXPECT_EQ(Type("east"), "The wine cellar door is closed.\n\n>");
    // Trying to open the door while it is locked is refused.
    EXPECT_EQ(Type("open door"),
              "The wine cellar door appears to be locked and cannot be opened.\n\n>");
    // The first unlock must add exactly one point and set WineCellarUnlocked.
    const int before = Score();
    EXPECT_EQ(Type("unlock door with key"),
              "You unlock the wine cellar door with the wine cellar key.\n[score +1]\n\n>");
    EXPECT_EQ(Score(), before + 1);
    EXPECT_TRUE(state.HasGameFlag("WineCellarUnlocked"));

    // Relocking and then unlocking again shows no score line and leaves the score where it was:
    // the point is given only once.
    Type("lock door with key");
    EXPECT_TRUE(FW::Any(state.Find<WineCellarDoor>()->State & FW::ItemState::Locked));
    EXPECT_EQ(Type("unlock door with key"),
              "You unlock the wine cellar door with the wine cellar key.\n\n>");
    EXPECT_EQ(Score(), before + 1);

    // Once opened, the door lets the player walk east into the WineCellar.
    Type("open door");
    Type("east");
    EXPECT_EQ(state.Player->Location->InternalId, "WineCellar");
}

}  // namespace
}  // namespace WexleyMansion::Game
