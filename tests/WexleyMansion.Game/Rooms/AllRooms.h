// All 37 room classes of the house and its grounds, created bare into a game state, for tests
// of the rooms themselves without the objects the world puts in them.
#pragma once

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

namespace WexleyMansion::Game::Testing {

// Declared inline so several test files can include this header without clashing definitions. The
// function makes 37 calls, one for each room header included above, and each room class appears
// once. A new room class needs both its include and a call here, or tests built on this helper
// will not have it in their state.
inline void CreateAllRooms(FablewrightEngine::GameState& state)
{
    // The four cellar rooms come first. The calls follow the same folder groups and order as the
    // includes, which makes a missing or repeated room easy to spot against the list above.
    FablewrightEngine::DSL::CreateRoom<Cellar>(state);
    FablewrightEngine::DSL::CreateRoom<Larder>(state);
    FablewrightEngine::DSL::CreateRoom<RootCellar>(state);
    FablewrightEngine::DSL::CreateRoom<WineCellar>(state);
    // The three cemetery rooms. ExitsListTest checks the mausoleum and the space in front of it,
    // so both must exist in the state before the player is moved there.
    FablewrightEngine::DSL::CreateRoom<Cemetery>(state);
    FablewrightEngine::DSL::CreateRoom<FrontOfMausoleum>(state);
    FablewrightEngine::DSL::CreateRoom<Mausoleum>(state);
    // The five garden rooms, including the shed and the space in front of it.
    FablewrightEngine::DSL::CreateRoom<FrontOfShed>(state);
    FablewrightEngine::DSL::CreateRoom<Garden>(state);
    FablewrightEngine::DSL::CreateRoom<InsideShed>(state);
    FablewrightEngine::DSL::CreateRoom<SouthGarden>(state);
    FablewrightEngine::DSL::CreateRoom<VegetableGarden>(state);
    // The thirteen ground-floor rooms, from the dining hall through the workshop, alphabetical
    // like the includes. FoyerTest creates the foyer on its own, but ExitsListTest relies on this
    // call to have the foyer and its neighbours present.
    FablewrightEngine::DSL::CreateRoom<DiningHall>(state);
    FablewrightEngine::DSL::CreateRoom<Foyer>(state);
    FablewrightEngine::DSL::CreateRoom<FrontOfMansion>(state);
    FablewrightEngine::DSL::CreateRoom<GreatHall>(state);
    FablewrightEngine::DSL::CreateRoom<Kitchen>(state);
    FablewrightEngine::DSL::CreateRoom<Library>(state);
    FablewrightEngine::DSL::CreateRoom<MaidsRoom>(state);
    FablewrightEngine::DSL::CreateRoom<Pantry>(state);
    FablewrightEngine::DSL::CreateRoom<Salon>(state);
    FablewrightEngine::DSL::CreateRoom<SittingRoom>(state);
    FablewrightEngine::DSL::CreateRoom<Terrace>(state);
    FablewrightEngine::DSL::CreateRoom<Toilet>(state);
    FablewrightEngine::DSL::CreateRoom<Workshop>(state);
    // The twelve second-floor rooms, alphabetical like the includes. The music room, butler's room
    // and west corridor are among those whose exits ExitsListTest checks.
    FablewrightEngine::DSL::CreateRoom<BathAndToiletSecondFloor>(state);
    FablewrightEngine::DSL::CreateRoom<ButlersRoom>(state);
    FablewrightEngine::DSL::CreateRoom<DressingRoom>(state);
    FablewrightEngine::DSL::CreateRoom<EastBedroom>(state);
    FablewrightEngine::DSL::CreateRoom<EastCorridor>(state);
    FablewrightEngine::DSL::CreateRoom<Gallery>(state);
    FablewrightEngine::DSL::CreateRoom<MasterBedroom>(state);
    FablewrightEngine::DSL::CreateRoom<MusicRoom>(state);
    FablewrightEngine::DSL::CreateRoom<SecondFloorLanding>(state);
    FablewrightEngine::DSL::CreateRoom<Tower>(state);
    FablewrightEngine::DSL::CreateRoom<WestBedroom>(state);
    // Last of the 37. Anything a test needs beyond the bare rooms has to be added after this
    // function returns.
    FablewrightEngine::DSL::CreateRoom<WestCorridor>(state);
}

}  // namespace WexleyMansion::Game::Testing
