// The bathroom and toilet of the second floor: its description and its exits.
#include "WexleyMansion.Game/Rooms/SecondFloor/BathAndToiletSecondFloor.h"

#include "FablewrightEngine/FluentGameDSL/RoomDSL.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/WestCorridor.h"

namespace WexleyMansion::Game {

namespace FW = FablewrightEngine;

// A second-floor room whose exits all lead to WestCorridor.
BathAndToiletSecondFloor::BathAndToiletSecondFloor() : InsideRoom(ClassName)
{
    ShortDescription = "Bath and toilet";
    LongDescription =
        "A bathroom and toilet combined, which is strange for such a big house. There "
        "is a spacious bath tub, a rather ordinary toilet, a sink with a tap, and a "
        "hair dryer affixed to the wall. The only exit is northeast.";
    // Northeast and out name the same WestCorridor room, so both commands leave the same way. The
    // text mentions only northeast, and neither exit is flagged.
    FW::RoomDSL::NorthEastTo<WestCorridor>(Exits);
    FW::RoomDSL::OutTo<WestCorridor>(Exits);
}

}  // namespace WexleyMansion::Game
