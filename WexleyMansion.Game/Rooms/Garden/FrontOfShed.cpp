// The east end of the garden, by the shed: its description and its exits.
#include "WexleyMansion.Game/Rooms/Garden/FrontOfShed.h"

#include "FablewrightEngine/FluentGameDSL/RoomDSL.h"
#include "WexleyMansion.Game/Items/Garden/ShedDoor.h"
#include "WexleyMansion.Game/Rooms/Garden/Garden.h"

namespace WexleyMansion::Game {

namespace FW = FablewrightEngine;

FrontOfShed::FrontOfShed() : OutsideRoom(ClassName)
{
    ShortDescription = "Front of shed";
    LongDescription =
        "You are standing at the east end of the garden, by the shed.\n"
        "The main garden lies to the west of here.";
    FW::RoomDSL::InTo<ShedDoor>(Exits);
    FW::RoomDSL::EastTo<ShedDoor>(Exits);
    FW::RoomDSL::WestTo<Garden>(Exits);
}

}  // namespace WexleyMansion::Game
