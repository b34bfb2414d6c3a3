// The chilly larder north of the cellar: its description and its exits.
#include "WexleyMansion.Game/Rooms/Cellar/Larder.h"

#include "FablewrightEngine/FluentGameDSL/RoomDSL.h"
#include "WexleyMansion.Game/Rooms/Cellar/Cellar.h"

namespace WexleyMansion::Game {

namespace FW = FablewrightEngine;

Larder::Larder() : DarkRoom(ClassName)
{
    ShortDescription = "Larder";
    LongDescription =
        "It is very chilly in here. Huge ice blocks near the wall keep the room cool, "
        "and a large slab of meat hangs from the ceiling. Otherwise the room is "
        "empty. A passage leads back south.";
    DarkDesription = "It is very dark here, you see nothing.";
    FW::RoomDSL::SouthTo<Cellar>(Exits);
}

}  // namespace WexleyMansion::Game
