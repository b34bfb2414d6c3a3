// The place in front of the family mausoleum: its description and its exits.
#include "WexleyMansion.Game/Rooms/Cemetery/FrontOfMausoleum.h"

#include "FablewrightEngine/FluentGameDSL/RoomDSL.h"
#include "WexleyMansion.Game/Items/Cemetery/MausoleumDoor.h"
#include "WexleyMansion.Game/Rooms/Cemetery/Cemetery.h"

namespace WexleyMansion::Game {

namespace FW = FablewrightEngine;

// An outside room whose exits lead either to the mausoleum door or west to Cemetery. Cemetery's
// east exit points back here.
FrontOfMausoleum::FrontOfMausoleum() : OutsideRoom(ClassName)
{
    ShortDescription = "In front of Mausoleum";
    LongDescription =
        "You stand in front of the Wexley Family Mausoleum. It is built like an "
        "ancient greek temple, with pillars on the front and a large pediment on top. "
        "On the pediment someone painted the text {white}Wexley Family{} in black "
        "letters. The entry to the mausoleum is to the east, through a huge stone "
        "door.";
    // In and east both name MausoleumDoor, but only the east one passes ExitFlags::Silent, so the
    // two directions are registered differently. The text names only east.
    FW::RoomDSL::InTo<MausoleumDoor>(Exits);
    FW::RoomDSL::EastTo<MausoleumDoor>(Exits, FW::ExitFlags::Silent);
    FW::RoomDSL::WestTo<Cemetery>(Exits);
}

}  // namespace WexleyMansion::Game
