// The corridor into the western part of the house: its description and its exits.
#include "WexleyMansion.Game/Rooms/SecondFloor/WestCorridor.h"

#include "FablewrightEngine/FluentGameDSL/RoomDSL.h"
#include "WexleyMansion.Game/Items/SecondFloor/ButlersRoomDoor.h"
#include "WexleyMansion.Game/Items/SecondFloor/TowerDoor.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/BathAndToiletSecondFloor.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/SecondFloorLanding.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/WestBedroom.h"

namespace WexleyMansion::Game {

namespace FW = FablewrightEngine;

// Six exits: three places reached directly, and two door items, one of them named twice.
WestCorridor::WestCorridor() : InsideRoom(ClassName)
{
    ShortDescription = "West corridor";
    // {white}…{} are colour tags around the two door signs; the text names each exit, and its last
    // sentence stands for both in and up.
    LongDescription =
        "This corridor leads into the western part of the house. There is no "
        "furniture or decoration. The landing is to the east. To the south is a "
        "closed door with a sign that says {white}Butler{}. A bedroom lies to the "
        "west and the bathroom to the southwest. A very sturdy-looking door carries "
        "the sign {white}The Tower{}, and it is likely the way up into the tower.";
    FW::RoomDSL::EastTo<SecondFloorLanding>(Exits);
    FW::RoomDSL::WestTo<WestBedroom>(Exits);
    FW::RoomDSL::SouthWestTo<BathAndToiletSecondFloor>(Exits);
    // ButlersRoom's north exit names the same ButlersRoomDoor, so one door type joins the corridor
    // and that room.
    FW::RoomDSL::SouthTo<ButlersRoomDoor>(Exits);
    // In and up both reach TowerDoor, the door the tower itself leaves by down and out.
    FW::RoomDSL::InTo<TowerDoor>(Exits);
    FW::RoomDSL::UpTo<TowerDoor>(Exits);
}

}  // namespace WexleyMansion::Game
