// The music room, with a hidden way west: its description and its exits.
#include "WexleyMansion.Game/Rooms/SecondFloor/MusicRoom.h"

#include "FablewrightEngine/FluentGameDSL/RoomDSL.h"
#include "WexleyMansion.Game/Items/SecondFloor/SecretPassage.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/SecondFloorLanding.h"

namespace WexleyMansion::Game {

namespace FW = FablewrightEngine;

// The text tells of a single exit north, yet two exits are declared.
MusicRoom::MusicRoom() : InsideRoom(ClassName)
{
    ShortDescription = "Music room";
    LongDescription =
        "Judging by the many musical instruments, this is the music room: there is a "
        "piano, a guitar and some drums. Several candle sconces are attached to the "
        "wall, perhaps for mood lighting. The only exit leads north.";
    // The landing's SouthTo leads back here.
    FW::RoomDSL::NorthTo<SecondFloorLanding>(Exits);
    // This is the only exit in these files given flags, Secret and Silent joined with |;
    // ButlersRoom's east exit reaches the same SecretPassage with none.
    FW::RoomDSL::WestTo<SecretPassage>(Exits, FW::ExitFlags::Secret | FW::ExitFlags::Silent);
}

}  // namespace WexleyMansion::Game
