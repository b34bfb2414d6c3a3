// The gallery of paintings of a strange room: its description and its exits.
#include "WexleyMansion.Game/Rooms/SecondFloor/Gallery.h"

#include "FablewrightEngine/FluentGameDSL/RoomDSL.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/EastCorridor.h"

namespace WexleyMansion::Game {

namespace FW = FablewrightEngine;

Gallery::Gallery() : InsideRoom(ClassName)
{
    ShortDescription = "Gallery";
    LongDescription =
        "Yet another room for paintings, which makes you wonder why. There are no "
        "windows, and the walls are painted a sickly yellow. Several paintings hang "
        "here, all of them depicting a strange room. The only exit is north, out to "
        "the corridor.";
    FW::RoomDSL::NorthTo<EastCorridor>(Exits);
    FW::RoomDSL::OutTo<EastCorridor>(Exits);
}

}  // namespace WexleyMansion::Game
