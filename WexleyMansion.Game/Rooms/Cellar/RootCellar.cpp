// The damp root cellar south of the cellar: its description and its exits.
#include "WexleyMansion.Game/Rooms/Cellar/RootCellar.h"

#include "FablewrightEngine/FluentGameDSL/RoomDSL.h"
#include "WexleyMansion.Game/Rooms/Cellar/Cellar.h"

namespace WexleyMansion::Game {

namespace FW = FablewrightEngine;

RootCellar::RootCellar() : DarkRoom(ClassName)
{
    ShortDescription = "Root cellar";
    LongDescription =
        "This is where roots are usually kept. The air is damp and smells of mold. "
        "Wooden boxes line the walls, meant for potatoes, carrots, beetroot and other "
        "roots, but most of them are empty; only one holds some potatoes. The only "
        "exit is north.";
    DarkDesription = "It is very dark here, you see nothing.";
    FW::RoomDSL::NorthTo<Cellar>(Exits);
}

}  // namespace WexleyMansion::Game
