// The Wexley family mausoleum, underground: its description and its exits.
#include "WexleyMansion.Game/Rooms/Cemetery/Mausoleum.h"

#include "FablewrightEngine/FluentGameDSL/RoomDSL.h"
#include "WexleyMansion.Game/Items/Cemetery/MausoleumDoor.h"

namespace WexleyMansion::Game {

namespace FW = FablewrightEngine;

// Derives from InsideRoom rather than DarkRoom, so unlike the cellar rooms it sets no
// DarkDesription even though the text puts it underground.
Mausoleum::Mausoleum() : InsideRoom(ClassName)
{
    ShortDescription = "Mausoleum";
    LongDescription =
        "You are underground, in the Wexley family mausoleum. The stench of death and "
        "decay fills the air. The walls are lined with the crypts of the Wexleys, "
        "some taken and some empty. One of them has a fresh bouquet in front of it; "
        "maybe that is where the late Lord Wexley was laid to rest. The only exit is "
        "west, out the stone door.";
    // Out and west both name MausoleumDoor, mirroring the in and east pair in FrontOfMausoleum.
    // Here too only the compass direction carries ExitFlags::Silent.
    FW::RoomDSL::OutTo<MausoleumDoor>(Exits);
    FW::RoomDSL::WestTo<MausoleumDoor>(Exits, FW::ExitFlags::Silent);
}

}  // namespace WexleyMansion::Game
