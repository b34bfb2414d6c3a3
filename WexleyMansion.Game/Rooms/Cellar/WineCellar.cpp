// The wine cellar behind its door: its description and its exits.
#include "WexleyMansion.Game/Rooms/Cellar/WineCellar.h"

#include "FablewrightEngine/FluentGameDSL/RoomDSL.h"
#include "WexleyMansion.Game/Items/Cellar/WineCellarDoor.h"

namespace WexleyMansion::Game {

namespace FW = FablewrightEngine;

WineCellar::WineCellar() : DarkRoom(ClassName)
{
    ShortDescription = "Wine cellar";
    LongDescription = "This is the wine cellar. Its walls are lined with racks that can hold wine.";
    DarkDesription = "It is very dark here, you see nothing.";
    FW::RoomDSL::WestTo<WineCellarDoor>(Exits);
}

}  // namespace WexleyMansion::Game
