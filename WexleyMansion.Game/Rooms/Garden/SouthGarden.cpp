// The overgrown south end of the garden: its description and its exits.
#include "WexleyMansion.Game/Rooms/Garden/SouthGarden.h"

#include "FablewrightEngine/FluentGameDSL/RoomDSL.h"
#include "WexleyMansion.Game/Items/Garden/GardenGate.h"
#include "WexleyMansion.Game/Rooms/Garden/Garden.h"

namespace WexleyMansion::Game {

namespace FW = FablewrightEngine;

// An outdoor link between Garden to the north and GardenGate to the south. Garden's south exit
// comes back here.
SouthGarden::SouthGarden() : OutsideRoom(ClassName)
{
    ShortDescription = "South Garden";
    LongDescription =
        "This part of the garden is unkept and overgrown with bushes and vines. A "
        "barely visible path runs north–south. To the north is the mansion, and to "
        "the south a tall green gate.";
    FW::RoomDSL::NorthTo<Garden>(Exits);
    // The target is the gate, not the Cemetery. The Cemetery's north exit names the same
    // GardenGate.
    FW::RoomDSL::SouthTo<GardenGate>(Exits);
}

}  // namespace WexleyMansion::Game
