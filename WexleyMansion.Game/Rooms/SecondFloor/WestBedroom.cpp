// The bedroom on the west side of the house: its description and its exits.
#include "WexleyMansion.Game/Rooms/SecondFloor/WestBedroom.h"

#include "FablewrightEngine/FluentGameDSL/RoomDSL.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/WestCorridor.h"

namespace WexleyMansion::Game {

namespace FW = FablewrightEngine;

WestBedroom::WestBedroom() : InsideRoomWithWindow(ClassName)
{
    ShortDescription = "West bedroom";
    LongDescription =
        "This bedroom is named for lying on the west side of the house. A bed, a "
        "large closet and a small bedside table are all it holds. The walls are red, "
        "with a few paintings on them. The only visible exit is east, out to the "
        "corridor.";
    FW::RoomDSL::EastTo<WestCorridor>(Exits);
    FW::RoomDSL::OutTo<WestCorridor>(Exits);
}

}  // namespace WexleyMansion::Game
