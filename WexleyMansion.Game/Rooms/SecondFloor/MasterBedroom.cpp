// Lord Wexley's master bedroom: its description and its exits.
#include "WexleyMansion.Game/Rooms/SecondFloor/MasterBedroom.h"

#include "FablewrightEngine/FluentGameDSL/RoomDSL.h"
#include "WexleyMansion.Game/Items/SecondFloor/MasterBedroomDoor.h"
#include "WexleyMansion.Game/Items/SecondFloor/OtherDoorInMasterBedroom.h"

namespace WexleyMansion::Game {

namespace FW = FablewrightEngine;

// Both exits lead to door items rather than straight to rooms.
MasterBedroom::MasterBedroom() : InsideRoomWithWindow(ClassName)
{
    ShortDescription = "Master bedroom";
    LongDescription =
        "This is Lord Wexley's master bedroom. It is furnished very simply: a huge "
        "bed and little else but a few paintings. A door leads east, and another, "
        "much stronger-looking oak door leads west.";
    // The dressing room puts the same MasterBedroomDoor type on its west exit, so this door stands
    // between the two rooms.
    FW::RoomDSL::EastTo<MasterBedroomDoor>(Exits);
    // This is the stronger oak door of the text; OtherDoorInMasterBedroom appears on no other exit
    // in these files.
    FW::RoomDSL::WestTo<OtherDoorInMasterBedroom>(Exits);
}

}  // namespace WexleyMansion::Game
