// The small pantry beside the kitchen: its description and its exits.
#include "WexleyMansion.Game/Rooms/GroundFloor/Pantry.h"

#include "FablewrightEngine/FluentGameDSL/RoomDSL.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/Kitchen.h"

namespace WexleyMansion::Game {

namespace FW = FablewrightEngine;

Pantry::Pantry() : InsideRoom(ClassName)
{
    ShortDescription = "The Pantry";
    LongDescription =
        "This is a small pantry: its walls are just over a metre long. The door is on "
        "the west side, and the other three walls are covered in shelves.";
    FW::RoomDSL::WestTo<Kitchen>(Exits);
}

}  // namespace WexleyMansion::Game
