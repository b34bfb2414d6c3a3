// The landing at the top of the main stairs: its description and its exits.
#include "WexleyMansion.Game/Rooms/SecondFloor/SecondFloorLanding.h"

#include "FablewrightEngine/FluentGameDSL/RoomDSL.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/Foyer.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/DressingRoom.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/EastCorridor.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/MusicRoom.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/WestCorridor.h"

namespace WexleyMansion::Game {

namespace FW = FablewrightEngine;

// The hub of the floor has five exits, and each second-floor room it leads to declares an exit
// back to it.
SecondFloorLanding::SecondFloorLanding() : InsideRoom(ClassName)
{
    ShortDescription = "Second floor landing";
    // The text's four directions and the view down match the five exit lines below; change them
    // together.
    LongDescription =
        "The main stairs lead up to this landing, the central point of the second "
        "floor. Looking down, you can see the foyer. Corridors lead east and west, "
        "and there are two rooms, one to the north and one to the south.";
    // This is the only exit here that leaves the floor; Foyer comes from the ground floor's rooms.
    FW::RoomDSL::DownTo<Foyer>(Exits);
    FW::RoomDSL::WestTo<WestCorridor>(Exits);
    FW::RoomDSL::EastTo<EastCorridor>(Exits);
    FW::RoomDSL::SouthTo<MusicRoom>(Exits);
    FW::RoomDSL::NorthTo<DressingRoom>(Exits);
}

}  // namespace WexleyMansion::Game
