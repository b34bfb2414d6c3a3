// The cemetery beyond the garden gate: its description and its exits.
#include "WexleyMansion.Game/Rooms/Cemetery/Cemetery.h"

#include "FablewrightEngine/FluentGameDSL/RoomDSL.h"
#include "WexleyMansion.Game/Items/Garden/GardenGate.h"
#include "WexleyMansion.Game/Rooms/Cemetery/FrontOfMausoleum.h"

namespace WexleyMansion::Game {

namespace FW = FablewrightEngine;

// Derives from OutsideRoom, and its constructor only sets the text and the exits, so the room has
// no behaviour beyond what its base class gives it.
Cemetery::Cemetery() : OutsideRoom(ClassName)
{
    ShortDescription = "Cemetery";
    LongDescription =
        "This cemetery lies quite close to the mansion, but its separate gate and its "
        "number of graves suggest that it is not only for the Wexleys. A tall green "
        "gate leads north, back toward the mansion. The cemetery continues to the "
        "east, where a tall mausoleum stands.";
    // North names the GardenGate item, not a room. SouthGarden's south exit names the same gate,
    // so the gate stands between the two areas.
    FW::RoomDSL::NorthTo<GardenGate>(Exits);
    FW::RoomDSL::EastTo<FrontOfMausoleum>(Exits);
}

}  // namespace WexleyMansion::Game
