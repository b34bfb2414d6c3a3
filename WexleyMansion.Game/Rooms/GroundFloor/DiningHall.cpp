// The dining hall west of the foyer: its description and its exits.
#include "WexleyMansion.Game/Rooms/GroundFloor/DiningHall.h"

#include "FablewrightEngine/FluentGameDSL/RoomDSL.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/Foyer.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/Kitchen.h"

namespace WexleyMansion::Game {

namespace FW = FablewrightEngine;

// Links the foyer and the kitchen. Foyer's west exit and Kitchen's north exit both come here, and
// the two exits set below point back to those rooms.
DiningHall::DiningHall() : InsideRoom(ClassName)
{
    ShortDescription = "Dining Hall";
    LongDescription =
        "This is a large dining hall, made for many guests. The table could seat at "
        "least 20 people, but there is only one chair. A glass cabinet stands near "
        "the wall, and the walls are lined with paintings. There is a door to the "
        "south and another one to the east.";
    FW::RoomDSL::EastTo<Foyer>(Exits);
    // This exit is the description's "door to the south", so keep the text and the exits in step
    // when editing.
    FW::RoomDSL::SouthTo<Kitchen>(Exits);
}

}  // namespace WexleyMansion::Game
