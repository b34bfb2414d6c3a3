// The butler's room, with a hidden way east: its description and its exits.
#include "WexleyMansion.Game/Rooms/SecondFloor/ButlersRoom.h"

#include "FablewrightEngine/FluentGameDSL/RoomDSL.h"
#include "WexleyMansion.Game/Items/SecondFloor/ButlersRoomDoor.h"
#include "WexleyMansion.Game/Items/SecondFloor/SecretPassage.h"

namespace WexleyMansion::Game {

namespace FW = FablewrightEngine;

ButlersRoom::ButlersRoom() : InsideRoomWithWindow(ClassName)
{
    ShortDescription = "Butler's room";
    LongDescription =
        "This is the butler's room. There is a simple bed covered with a blanket, a "
        "bedside table and a cupboard by the wall. A door leads north.";
    FW::RoomDSL::EastTo<SecretPassage>(Exits);
    FW::RoomDSL::NorthTo<ButlersRoomDoor>(Exits);
}

}  // namespace WexleyMansion::Game
