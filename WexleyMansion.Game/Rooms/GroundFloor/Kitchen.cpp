// The mansion's kitchen, above the cellar: its description and its exits.
#include "WexleyMansion.Game/Rooms/GroundFloor/Kitchen.h"

#include "FablewrightEngine/FluentGameDSL/RoomDSL.h"
#include "WexleyMansion.Game/Items/GroundFloor/CellarTrapdoor.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/DiningHall.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/MaidsRoom.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/Pantry.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/Workshop.h"

namespace WexleyMansion::Game {

namespace FW = FablewrightEngine;

// The service hub. DiningHall, Pantry, Workshop and MaidsRoom each lead back here, reversing the
// direction: south, west, north and northeast respectively.
Kitchen::Kitchen() : InsideRoom(ClassName)
{
    ShortDescription = "Kitchen";
    LongDescription =
        "This is the mansion's kitchen: a standard one, but large. There is a "
        "cupboard, a sink and a drawer. Exits lead north, east, south and southwest, "
        "and there is a trapdoor in the floor.";
    FW::RoomDSL::NorthTo<DiningHall>(Exits);
    FW::RoomDSL::EastTo<Pantry>(Exits);
    FW::RoomDSL::SouthTo<Workshop>(Exits);
    FW::RoomDSL::SouthWestTo<MaidsRoom>(Exits);
    // Down names the CellarTrapdoor item rather than the Cellar room, matching the trapdoor in the
    // floor that the text mentions.
    FW::RoomDSL::DownTo<CellarTrapdoor>(Exits);
}

}  // namespace WexleyMansion::Game
