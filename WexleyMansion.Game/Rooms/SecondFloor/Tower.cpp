// The tower, Lord Wexley's study: its description and its exits.
#include "WexleyMansion.Game/Rooms/SecondFloor/Tower.h"

#include "FablewrightEngine/FluentGameDSL/RoomDSL.h"
#include "WexleyMansion.Game/Items/SecondFloor/TowerDoor.h"

namespace WexleyMansion::Game {

namespace FW = FablewrightEngine;

// Sets the study's texts and its two ways out, both through TowerDoor.
Tower::Tower() : InsideRoomWithWindow(ClassName)
{
    ShortDescription = "Mansion tower";
    LongDescription =
        "The tower serves as Lord Wexley's study. There is a desk, clean and without "
        "any papers on it, and shelves with books. On one of the shelves stands a "
        "metallic safe with a combination lock. Stairs lead down to a door.";
    // Down and out both name TowerDoor, which the west corridor reaches by in and up; the tower
    // has no other exit.
    FW::RoomDSL::DownTo<TowerDoor>(Exits);
    FW::RoomDSL::OutTo<TowerDoor>(Exits);
}

}  // namespace WexleyMansion::Game
