// The empty hole's descriptions.
#include "WexleyMansion.Game/Items/SecondFloor/EmptyHole.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

EmptyHole::EmptyHole() : Prop(ClassName)
{
    ShortDescription = "empty hole";
    LongDescription =
        "In between the third and fifth sconce there is just an empty\n"
        "hole in the wall.";
    // Fixed and Silent are OR-ed into the flags Prop already set; the description places the hole
    // between the third and fifth sconces.
    Flags |= ItemFlags::Fixed | ItemFlags::Silent;
}

}  // namespace WexleyMansion::Game
