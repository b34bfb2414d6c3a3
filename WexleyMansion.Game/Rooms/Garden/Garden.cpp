// The main garden behind the mansion: its description and its exits.
#include "WexleyMansion.Game/Rooms/Garden/Garden.h"

#include "FablewrightEngine/FluentGameDSL/RoomDSL.h"
#include "WexleyMansion.Game/Items/GroundFloor/TerraceDoor.h"
#include "WexleyMansion.Game/Rooms/Garden/FrontOfShed.h"
#include "WexleyMansion.Game/Rooms/Garden/SouthGarden.h"
#include "WexleyMansion.Game/Rooms/Garden/VegetableGarden.h"

namespace WexleyMansion::Game {

namespace FW = FablewrightEngine;

// The outdoor hub. FrontOfShed's west exit, SouthGarden's north exit and VegetableGarden's east
// exit all lead back here, and its own exits fan out four ways plus in.
Garden::Garden() : OutsideRoom(ClassName)
{
    ShortDescription = "Garden";
    LongDescription =
        "The mansion gardens are well taken care of: the grass is cut and the bushes "
        "are kept from growing wild. There is a vegetable garden to the west and a "
        "shed to the east. A path leads south toward the back of the garden, and the "
        "mansion itself is to the north.";
    // In and north both name TerraceDoor, with no flag. The Terrace names the same door for south
    // and out, so that single door item joins the garden and the house.
    FW::RoomDSL::InTo<TerraceDoor>(Exits);
    FW::RoomDSL::NorthTo<TerraceDoor>(Exits);
    FW::RoomDSL::WestTo<VegetableGarden>(Exits);
    FW::RoomDSL::EastTo<FrontOfShed>(Exits);
    FW::RoomDSL::SouthTo<SouthGarden>(Exits);
}

}  // namespace WexleyMansion::Game
