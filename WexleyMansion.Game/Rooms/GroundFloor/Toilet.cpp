// The toilet beside the great hall: its description and its exits.
#include "WexleyMansion.Game/Rooms/GroundFloor/Toilet.h"

#include "FablewrightEngine/FluentGameDSL/RoomDSL.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/GreatHall.h"

namespace WexleyMansion::Game {

namespace FW = FablewrightEngine;

// Reached through GreatHall's west exit. Its one exit returns east there.
Toilet::Toilet() : InsideRoom(ClassName)
{
    ShortDescription = "The Toilet";
    LongDescription =
        "A white porcelain toilet with a fancy marble-textured seat stands here, and "
        "a matching white porcelain sink hangs on the wall opposite the door. There "
        "is no mirror, but above the sink a rectangular area of the wall is coloured "
        "slightly differently, as if one had hung there once. The only exit is east.";
    // The text ends with "The only exit is east", so adding an exit here would need that sentence
    // changed.
    FW::RoomDSL::EastTo<GreatHall>(Exits);
}

}  // namespace WexleyMansion::Game
