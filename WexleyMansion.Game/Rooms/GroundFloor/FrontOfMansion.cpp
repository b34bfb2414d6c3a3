// The place in front of the mansion, where the game starts: its description and its exits.
#include "WexleyMansion.Game/Rooms/GroundFloor/FrontOfMansion.h"

#include "FablewrightEngine/FluentGameDSL/RoomDSL.h"
#include "WexleyMansion.Game/Items/GroundFloor/MansionDoor.h"
#include "WexleyMansion.Game/Items/GroundFloor/MansionGate.h"

namespace WexleyMansion::Game {

namespace FW = FablewrightEngine;

FrontOfMansion::FrontOfMansion() : OutsideRoom(ClassName)
{
    ShortDescription = "In front of mansion";
    LongDescription =
        "You are standing in front of the Wexley Mansion, the home of the late Lord "
        "Wexley. The large metal gates lead back north, and the main entrance to the "
        "mansion is to the south. A thick rope hangs beside the door; that must be "
        "the doorbell.";
    FW::RoomDSL::NorthTo<MansionGate>(Exits);
    FW::RoomDSL::SouthTo<MansionDoor>(Exits);
    FW::RoomDSL::InTo<MansionDoor>(Exits, FW::ExitFlags::Silent);
}

}  // namespace WexleyMansion::Game
