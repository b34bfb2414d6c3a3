// The maid's room beside the kitchen: its description and its exits.
#include "WexleyMansion.Game/Rooms/GroundFloor/MaidsRoom.h"

#include "FablewrightEngine/FluentGameDSL/RoomDSL.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/Kitchen.h"

namespace WexleyMansion::Game {

namespace FW = FablewrightEngine;

MaidsRoom::MaidsRoom() : InsideRoom(ClassName)
{
    ShortDescription = "Maid's Room";
    LongDescription =
        "This is the maid's room. It is very simple, with white walls and a very "
        "small window. There is a bed, a bedside table and a large cupboard. The only "
        "exit is northeast.";
    FW::RoomDSL::NorthEastTo<Kitchen>(Exits);
}

}  // namespace WexleyMansion::Game
