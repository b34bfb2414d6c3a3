// The sitting room east of the foyer: its description and its exits.
#include "WexleyMansion.Game/Rooms/GroundFloor/SittingRoom.h"

#include "FablewrightEngine/FluentGameDSL/RoomDSL.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/Foyer.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/GreatHall.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/Library.h"

namespace WexleyMansion::Game {

namespace FW = FablewrightEngine;

// Sits between Foyer, Library and GreatHall. Each exit below is matched by one in the target room
// pointing back: Foyer east, Library west and GreatHall north.
SittingRoom::SittingRoom() : InsideRoom(ClassName)
{
    ShortDescription = "The Sitting Room";
    LongDescription =
        "This is the sitting room, what would today be called the living room. Sofas "
        "and armchairs are arranged around the centre of the room. There are doors to "
        "the west, east and south.";
    // The text lists west, east and south, matching the three exits set here.
    FW::RoomDSL::WestTo<Foyer>(Exits);
    FW::RoomDSL::EastTo<Library>(Exits);
    FW::RoomDSL::SouthTo<GreatHall>(Exits);
}

}  // namespace WexleyMansion::Game
