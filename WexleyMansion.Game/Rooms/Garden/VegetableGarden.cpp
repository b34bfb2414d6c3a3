// The fenced vegetable garden: its description and its exits.
#include "WexleyMansion.Game/Rooms/Garden/VegetableGarden.h"

#include "FablewrightEngine/FluentGameDSL/RoomDSL.h"
#include "WexleyMansion.Game/Rooms/Garden/Garden.h"

namespace WexleyMansion::Game {

namespace FW = FablewrightEngine;

// A dead end. Its single exit goes east to Garden, whose west exit leads back here, so removing
// either exit cuts the only route in or out.
VegetableGarden::VegetableGarden() : OutsideRoom(ClassName)
{
    ShortDescription = "Vegetable garden";
    LongDescription =
        "This part of the garden is separated from the rest by a short fence. This is "
        "where the vegetables are grown: some patches are still empty, but most are "
        "already planted. The main garden lies to the east.";
    FW::RoomDSL::EastTo<Garden>(Exits);
}

}  // namespace WexleyMansion::Game
