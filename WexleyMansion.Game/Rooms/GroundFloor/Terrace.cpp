// The glazed terrace between the house and the garden: its description and its exits.
#include "WexleyMansion.Game/Rooms/GroundFloor/Terrace.h"

#include "FablewrightEngine/FluentGameDSL/RoomDSL.h"
#include "WexleyMansion.Game/Items/GroundFloor/TerraceDoor.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/Foyer.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/GreatHall.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/Workshop.h"

namespace WexleyMansion::Game {

namespace FW = FablewrightEngine;

// An InsideRoom joining the house to the garden. Workshop, Foyer and GreatHall lead here from
// inside, and TerraceDoor links it to Garden.
Terrace::Terrace() : InsideRoom(ClassName)
{
    ShortDescription = "The Terrace";
    LongDescription =
        "This was once an open terrace, but now its southern wall is made of glass. A "
        "door leads south, out into the garden. There is nothing on the wooden deck, "
        "though marks on it suggest that furniture once stood here. Other exits lead "
        "west, north and northeast.";
    FW::RoomDSL::WestTo<Workshop>(Exits);
    FW::RoomDSL::NorthTo<Foyer>(Exits);
    FW::RoomDSL::NorthEastTo<GreatHall>(Exits);
    // South and out both name TerraceDoor with no flag. This is the same pair Garden uses in
    // reverse, north and in, so either word takes the door exit.
    FW::RoomDSL::SouthTo<TerraceDoor>(Exits);
    FW::RoomDSL::OutTo<TerraceDoor>(Exits);
}

}  // namespace WexleyMansion::Game
