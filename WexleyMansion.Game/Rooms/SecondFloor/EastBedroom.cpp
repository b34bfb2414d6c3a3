// The bedroom on the east side of the house: its description and its exits.
#include "WexleyMansion.Game/Rooms/SecondFloor/EastBedroom.h"

#include "FablewrightEngine/FluentGameDSL/RoomDSL.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/EastCorridor.h"

namespace WexleyMansion::Game {

namespace FW = FablewrightEngine;

EastBedroom::EastBedroom() : InsideRoomWithWindow(ClassName)
{
    ShortDescription = "East bedroom";
    LongDescription =
        "This bedroom is named for lying on the east side of the house. A bed, a "
        "large closet and a small bedside table are all it holds. The walls are red, "
        "with a few paintings on them. The only visible exit is south, out to the "
        "corridor.";
    FW::RoomDSL::SouthTo<EastCorridor>(Exits);
    FW::RoomDSL::OutTo<EastCorridor>(Exits);
}

}  // namespace WexleyMansion::Game
