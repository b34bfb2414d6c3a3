// The exits list the player is shown in the rooms whose ways are partly hidden.
#include <gtest/gtest.h>

#include <string>

#include "FablewrightEngine/FluentGameDSL/DSL.h"
#include "FablewrightEngine/GameState.h"
#include "WexleyMansion.Game/Rooms/Cellar/Cellar.h"
#include "WexleyMansion.Game/Rooms/Cellar/Larder.h"
#include "WexleyMansion.Game/Rooms/Cellar/RootCellar.h"
#include "WexleyMansion.Game/Rooms/Cellar/WineCellar.h"
#include "WexleyMansion.Game/Rooms/Cemetery/Cemetery.h"
#include "WexleyMansion.Game/Rooms/Cemetery/FrontOfMausoleum.h"
#include "WexleyMansion.Game/Rooms/Cemetery/Mausoleum.h"
#include "WexleyMansion.Game/Rooms/Garden/FrontOfShed.h"
#include "WexleyMansion.Game/Rooms/Garden/Garden.h"
#include "WexleyMansion.Game/Rooms/Garden/InsideShed.h"
#include "WexleyMansion.Game/Rooms/Garden/SouthGarden.h"
#include "WexleyMansion.Game/Rooms/Garden/VegetableGarden.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/DiningHall.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/Foyer.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/FrontOfMansion.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/GreatHall.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/Kitchen.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/Library.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/MaidsRoom.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/Pantry.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/Salon.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/SittingRoom.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/Terrace.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/Toilet.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/Workshop.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/BathAndToiletSecondFloor.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/ButlersRoom.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/DressingRoom.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/EastBedroom.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/EastCorridor.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/Gallery.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/MasterBedroom.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/MusicRoom.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/SecondFloorLanding.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/Tower.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/WestBedroom.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/WestCorridor.h"
#include "tests/WexleyMansion.Game/MansionHarness.h"

namespace WexleyMansion::Game {
namespace {

namespace FW = FablewrightEngine;

class ExitsListTest : public ::testing::Test {
protected:
    ExitsListTest()
    {
        FW::GameState& state = mansion.State();
        FW::DSL::CreateRoom<Cellar>(state);
        FW::DSL::CreateRoom<Larder>(state);
        FW::DSL::CreateRoom<RootCellar>(state);
        FW::DSL::CreateRoom<WineCellar>(state);
        FW::DSL::CreateRoom<Cemetery>(state);
        FW::DSL::CreateRoom<FrontOfMausoleum>(state);
        FW::DSL::CreateRoom<Mausoleum>(state);
        FW::DSL::CreateRoom<FrontOfShed>(state);
        FW::DSL::CreateRoom<Garden>(state);
        FW::DSL::CreateRoom<InsideShed>(state);
        FW::DSL::CreateRoom<SouthGarden>(state);
        FW::DSL::CreateRoom<VegetableGarden>(state);
        FW::DSL::CreateRoom<DiningHall>(state);
        FW::DSL::CreateRoom<Foyer>(state);
        FW::DSL::CreateRoom<FrontOfMansion>(state);
        FW::DSL::CreateRoom<GreatHall>(state);
        FW::DSL::CreateRoom<Kitchen>(state);
        FW::DSL::CreateRoom<Library>(state);
        FW::DSL::CreateRoom<MaidsRoom>(state);
        FW::DSL::CreateRoom<Pantry>(state);
        FW::DSL::CreateRoom<Salon>(state);
        FW::DSL::CreateRoom<SittingRoom>(state);
        FW::DSL::CreateRoom<Terrace>(state);
        FW::DSL::CreateRoom<Toilet>(state);
        FW::DSL::CreateRoom<Workshop>(state);
        FW::DSL::CreateRoom<BathAndToiletSecondFloor>(state);
        FW::DSL::CreateRoom<ButlersRoom>(state);
        FW::DSL::CreateRoom<DressingRoom>(state);
        FW::DSL::CreateRoom<EastBedroom>(state);
        FW::DSL::CreateRoom<EastCorridor>(state);
        FW::DSL::CreateRoom<Gallery>(state);
        FW::DSL::CreateRoom<MasterBedroom>(state);
        FW::DSL::CreateRoom<MusicRoom>(state);
        FW::DSL::CreateRoom<SecondFloorLanding>(state);
        FW::DSL::CreateRoom<Tower>(state);
        FW::DSL::CreateRoom<WestBedroom>(state);
        FW::DSL::CreateRoom<WestCorridor>(state);
    }

    Testing::MansionHarness mansion{Testing::World::CommonItemsOnly};
};

TEST_F(ExitsListTest, SilentAndSecretWaysAreLeftOut)
{
    struct Case {
        const char* Room;
        const char* Shown;
    };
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
        mansion.State().PutPlayerInLocation(c.Room);
        EXPECT_EQ(mansion.Type("exits"), c.Shown);
    }
}

}  // namespace
}  // namespace WexleyMansion::Game
