// The workshop with the circuit breaker box: its description and its exits.
#include "WexleyMansion.Game/Rooms/GroundFloor/Workshop.h"

#include "FablewrightEngine/FluentGameDSL/RoomDSL.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/Kitchen.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/Terrace.h"

namespace WexleyMansion::Game {

namespace FW = FablewrightEngine;

Workshop::Workshop() : InsideRoom(ClassName)
{
    ShortDescription = "The Workshop";
    LongDescription =
        "The workshop has large tabletops, and shelves and racks for tools line the "
        "walls. A circuit breaker box hangs on the wall. Exits lead north and east.";
    FW::RoomDSL::NorthTo<Kitchen>(Exits);
    FW::RoomDSL::EastTo<Terrace>(Exits);
}

}  // namespace WexleyMansion::Game
