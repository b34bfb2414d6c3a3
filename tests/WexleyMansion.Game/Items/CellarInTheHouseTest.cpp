// The cellar in the built mansion: down through the kitchen's trapdoor, the light switch with
// and without power, and the wine-cellar door with its key.
#include <gtest/gtest.h>

#include <string>

#include "FablewrightEngine/FluentGameDSL/DSL.h"
#include "FablewrightEngine/GameEntities/ItemState.h"
#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "FablewrightEngine/GameEntities/Room.h"
#include "FablewrightEngine/GameState.h"
#include "WexleyMansion.Game/Items/Cellar/WineCellarDoor.h"
#include "WexleyMansion.Game/Items/GroundFloor/WineCellarKey.h"
#include "tests/WexleyMansion.Game/MansionHarness.h"

namespace WexleyMansion::Game {
namespace {

namespace FW = FablewrightEngine;

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

class CellarInTheHouse : public ::testing::Test {
protected:
    // What a typed line shows, without the blank the screen leaves after a row's last word.
    std::string Type(const std::string& line)
    {
        std::string shown;
        for (char c : mansion.Type(line)) {
            if (c == '\n' && !shown.empty() && shown.back() == ' ') shown.pop_back();
            shown += c;
        }
        return shown;
    }
    bool Lit(const char* roomId) const
    {
        return FW::Any(mansion.State().Find<FW::Room>(roomId)->State & FW::ItemState::LightsOn);
    }
    int Score() const { return mansion.State().CurrentScore; }

    Testing::MansionHarness mansion;
};

TEST_F(CellarInTheHouse, TheTrapdoorLeadsDownFromTheKitchenOnceOpened)
{
    mansion.State().PutPlayerInLocation("Kitchen");
    EXPECT_EQ(Type("down"), "The cellar trapdoor is closed.\n\n>");
    EXPECT_EQ(Type("open trapdoor"), "You open the cellar trapdoor.\n\n>");
    Type("down");
    EXPECT_EQ(mansion.State().Player->Location->InternalId, "Cellar");
    Type("up");
    EXPECT_EQ(mansion.State().Player->Location->InternalId, "Kitchen");
}

TEST_F(CellarInTheHouse, TheSwitchLightsTheFourRoomsOnlyOnceThePowerIsBack)
{
    mansion.State().PutPlayerInLocation("Cellar");
    EXPECT_EQ(Type("turn on switch"), "You flip the lightswitch but nothing happens.\n\n>");
    EXPECT_TRUE(mansion.State().HasGameFlag("TriedCellarLights"));
    EXPECT_FALSE(Lit("Cellar"));

    mansion.State().SetGameFlag("CellarCircuitBreakerFixed");
    const std::string on = Type("turn on switch");
    EXPECT_TRUE(Contains(on, "You turn the lightswitch on.")) << on;
    EXPECT_TRUE(EndsWith(on, "The lights turn on.\n\n>")) << on;
    for (const char* room : {"Cellar", "Larder", "RootCellar", "WineCellar"})
        EXPECT_TRUE(Lit(room)) << room;

    const std::string off = Type("turn off switch");
    EXPECT_TRUE(EndsWith(off, "The lights go out and it is now dark in the cellar.\n\n>")) << off;
    for (const char* room : {"Cellar", "Larder", "RootCellar", "WineCellar"})
        EXPECT_FALSE(Lit(room)) << room;
}

TEST_F(CellarInTheHouse, TheWineCellarKeyUnlocksItsDoorForOnePointOnce)
{
    FW::GameState& state = mansion.State();
    state.SetGameFlag("CellarCircuitBreakerFixed");
    state.PutPlayerInLocation("Cellar");
    Type("turn on switch");
    FW::DSL::AddContainedItem(state.Player, state.Find<WineCellarKey>());

    EXPECT_EQ(Type("east"), "The wine cellar door is closed.\n\n>");
    EXPECT_EQ(Type("open door"),
              "The wine cellar door appears to be locked and cannot be opened.\n\n>");
    const int before = Score();
    EXPECT_EQ(Type("unlock door with key"),
              "You unlock the wine cellar door with the wine cellar key.\n[score +1]\n\n>");
    EXPECT_EQ(Score(), before + 1);
    EXPECT_TRUE(state.HasGameFlag("WineCellarUnlocked"));

    Type("lock door with key");
    EXPECT_TRUE(FW::Any(state.Find<WineCellarDoor>()->State & FW::ItemState::Locked));
    EXPECT_EQ(Type("unlock door with key"),
              "You unlock the wine cellar door with the wine cellar key.\n\n>");
    EXPECT_EQ(Score(), before + 1);

    Type("open door");
    Type("east");
    EXPECT_EQ(state.Player->Location->InternalId, "WineCellar");
}

}  // namespace
}  // namespace WexleyMansion::Game
