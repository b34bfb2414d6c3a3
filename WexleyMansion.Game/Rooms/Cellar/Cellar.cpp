// The cellar below the kitchen, dark until its lights work: its description and its exits.
#include "WexleyMansion.Game/Rooms/Cellar/Cellar.h"

#include "FablewrightEngine/FluentGameDSL/RoomDSL.h"
#include "WexleyMansion.Game/Items/Cellar/WineCellarDoor.h"
#include "WexleyMansion.Game/Items/GroundFloor/CellarTrapdoor.h"
#include "WexleyMansion.Game/Rooms/Cellar/Larder.h"
#include "WexleyMansion.Game/Rooms/Cellar/RootCellar.h"

namespace WexleyMansion::Game {

namespace FW = FablewrightEngine;

// A DarkRoom with two texts: LongDescription for the lit cellar and DarkDesription, which mentions
// the light switch, for the dark one.
Cellar::Cellar() : DarkRoom(ClassName)
{
    ShortDescription = "Cellar";
    LongDescription =
        "This is the mansion's cellar. Stairs lead up towards the kitchen, and "
        "passages lead north and south. A door blocks the eastern corridor, which "
        "seems to lead into the wine cellar. A musty stench comes from the southern "
        "corridor.";
    DarkDesription =
        "Without lights it is very dark down here, and you cannot go any further than "
        "the stairs. The kitchen is above you. There is a lightswitch on the wall "
        "here.";
    // Up and east lead through door items, CellarTrapdoor and WineCellarDoor, while north and
    // south lead straight into the Larder and RootCellar rooms.
    FW::RoomDSL::UpTo<CellarTrapdoor>(Exits);
    FW::RoomDSL::NorthTo<Larder>(Exits);
    FW::RoomDSL::SouthTo<RootCellar>(Exits);
    FW::RoomDSL::EastTo<WineCellarDoor>(Exits);
}

}  // namespace WexleyMansion::Game
