// The corridor into the eastern part of the house: its description and its exits.
#include "WexleyMansion.Game/Rooms/SecondFloor/EastCorridor.h"

#include "FablewrightEngine/FluentGameDSL/RoomDSL.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/EastBedroom.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/Gallery.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/SecondFloorLanding.h"

namespace WexleyMansion::Game {

namespace FW = FablewrightEngine;

// Three exits, and each target room declares an exit back to this corridor.
EastCorridor::EastCorridor() : InsideRoom(ClassName)
{
    ShortDescription = "East corridor";
    // The text names the three exits by direction; keep it in step with the exit lines below.
    LongDescription =
        "A wide corridor leads into the eastern part of the house. The landing is to "
        "the west. To the north there seems to be a bedroom, and to the south a room "
        "with paintings on its walls.";
    FW::RoomDSL::WestTo<SecondFloorLanding>(Exits);
    // Gallery and EastBedroom each lead back both by direction and by OutTo, so out from either
    // returns here.
    FW::RoomDSL::SouthTo<Gallery>(Exits);
    FW::RoomDSL::NorthTo<EastBedroom>(Exits);
}

}  // namespace WexleyMansion::Game
