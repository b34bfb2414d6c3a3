// The dressing room beside the master bedroom: its description and its exits.
#include "WexleyMansion.Game/Rooms/SecondFloor/DressingRoom.h"

#include "FablewrightEngine/FluentGameDSL/RoomDSL.h"
#include "WexleyMansion.Game/Items/SecondFloor/MasterBedroomDoor.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/SecondFloorLanding.h"

namespace WexleyMansion::Game {

namespace FW = FablewrightEngine;

// The exits name their targets by type: one room, and one door item.
DressingRoom::DressingRoom() : InsideRoomWithWindow(ClassName)
{
    ShortDescription = "Dressing room";
    LongDescription =
        "This is the dressing room, most likely the late lord's. There is a large "
        "closet and a dressing table. A door leads west, likely to the master "
        "bedroom, and the second floor landing is to the south.";
    // The landing's own NorthTo leads back here, so change the two together.
    FW::RoomDSL::SouthTo<SecondFloorLanding>(Exits);
    // The master bedroom's east exit names the same MasterBedroomDoor, so one door type joins both
    // rooms.
    FW::RoomDSL::WestTo<MasterBedroomDoor>(Exits);
}

}  // namespace WexleyMansion::Game
