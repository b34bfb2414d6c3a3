// The library with its notice board: its description and its exits.
#include "WexleyMansion.Game/Rooms/GroundFloor/Library.h"

#include "FablewrightEngine/FluentGameDSL/RoomDSL.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/GreatHall.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/SittingRoom.h"

namespace WexleyMansion::Game {

namespace FW = FablewrightEngine;

// Reached from SittingRoom's east exit and GreatHall's northeast exit. Its two exits below return
// to exactly those rooms.
Library::Library() : InsideRoom(ClassName)
{
    ShortDescription = "The Library";
    LongDescription =
        "Every wall of the library is covered with shelves full of books. A small "
        "notice board hangs beside the exit to the west, and another passage leads "
        "southwest.";
    // The text places the notice board beside this west exit, so moving the exit means rewording
    // the text.
    FW::RoomDSL::WestTo<SittingRoom>(Exits);
    FW::RoomDSL::SouthWestTo<GreatHall>(Exits);
}

}  // namespace WexleyMansion::Game
