// The inside of the garden shed: its description and its exits.
#include "WexleyMansion.Game/Rooms/Garden/InsideShed.h"

#include "FablewrightEngine/FluentGameDSL/RoomDSL.h"
#include "WexleyMansion.Game/Items/Garden/ShedDoor.h"

namespace WexleyMansion::Game {

namespace FW = FablewrightEngine;

InsideShed::InsideShed() : InsideRoom(ClassName)
{
    ShortDescription = "Garden shed";
    LongDescription =
        "The shed is surprisingly empty. Wooden shelves line the walls, but they hold "
        "nothing. The floor is strangely clean for a shed.";
    FW::RoomDSL::OutTo<ShedDoor>(Exits);
    FW::RoomDSL::WestTo<ShedDoor>(Exits);
}

}  // namespace WexleyMansion::Game
