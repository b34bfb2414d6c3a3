// The great hall of balls and receptions: its description and its exits.
#include "WexleyMansion.Game/Rooms/GroundFloor/GreatHall.h"

#include "FablewrightEngine/FluentGameDSL/RoomDSL.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/Foyer.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/Library.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/Salon.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/SittingRoom.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/Terrace.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/Toilet.h"

namespace WexleyMansion::Game {

namespace FW = FablewrightEngine;

// Central ground-floor room with six exits. Each target names GreatHall back with the direction
// reversed; for example, Foyer reaches it southeast and it returns northwest.
GreatHall::GreatHall() : InsideRoom(ClassName)
{
    ShortDescription = "The Great Hall";
    LongDescription =
        "This is the great hall, where the festivities took place: balls, receptions "
        "and the like. The walls are decorated with gold-coated patterns and many "
        "mirrors, and a large chandelier hangs from the ceiling. There is no "
        "furniture. Doors lead northwest, north, northeast, east and southwest, and a "
        "narrow passage leads west to what looks like the toilet.";
    // The description names every direction set below: northwest, north, northeast, east,
    // southwest and west. Adding or removing an exit means changing the text as well.
    FW::RoomDSL::WestTo<Toilet>(Exits);
    FW::RoomDSL::NorthTo<SittingRoom>(Exits);
    FW::RoomDSL::NorthEastTo<Library>(Exits);
    FW::RoomDSL::EastTo<Salon>(Exits);
    FW::RoomDSL::SouthWestTo<Terrace>(Exits);
    FW::RoomDSL::NorthWestTo<Foyer>(Exits);
}

}  // namespace WexleyMansion::Game
