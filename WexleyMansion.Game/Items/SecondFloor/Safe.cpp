// The safe's descriptions, flags and state.
#include "WexleyMansion.Game/Items/SecondFloor/Safe.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

Safe::Safe() : Container(ClassName)
{
    ShortDescription = "metallic safe";
    LongDescription =
        "A metallic safe, fixed to the shelf and wall. There is a dial on the door of the safe.";
    // Plain assignment, not |=, so these flags replace any that Container set; State starts Locked
    // and Closed, and SafeDial clears Locked once its combination is dialled.
    Flags = ItemFlags::Fixed | ItemFlags::Lockable | ItemFlags::Closable | ItemFlags::Silent |
            ItemFlags::InContainer;
    State = ItemState::Locked | ItemState::Closed;
}

}  // namespace WexleyMansion::Game
