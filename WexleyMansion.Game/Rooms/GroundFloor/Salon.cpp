// The salon east of the great hall: its description and its exits.
#include "WexleyMansion.Game/Rooms/GroundFloor/Salon.h"

#include "FablewrightEngine/FluentGameDSL/RoomDSL.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/GreatHall.h"

namespace WexleyMansion::Game {

namespace FW = FablewrightEngine;

Salon::Salon() : InsideRoom(ClassName)
{
    ShortDescription = "The Salon";
    LongDescription =
        "The room smells of alcohol and tobacco. Dark red leather armchairs stand "
        "near the centre of the room, around a glass table. Through the window you "
        "see a dark forest of tall, thick trees right outside. An ornate cupboard "
        "stands near the wall. The only exit is west.";
    FW::RoomDSL::WestTo<GreatHall>(Exits);
}

}  // namespace WexleyMansion::Game
