// The master bedroom door's descriptions and key.
#include "WexleyMansion.Game/Items/SecondFloor/MasterBedroomDoor.h"

#include "WexleyMansion.Game/Items/SecondFloor/MasterBedroomKey.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

MasterBedroomDoor::MasterBedroomDoor() : Door(ClassName)
{
    ShortDescription = "master bedroom door";
    LongDescription = "A sturdy wooden door. ";
    // Starts lockable, locked and closed, and SetMyKey names MasterBedroomKey as this door's key.
    IsLockable();
    IsLocked();
    IsClosed();
    SetMyKey<MasterBedroomKey>();
}

}  // namespace WexleyMansion::Game
