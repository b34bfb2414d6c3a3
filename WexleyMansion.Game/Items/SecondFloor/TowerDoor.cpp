// The tower door's descriptions and key.
#include "WexleyMansion.Game/Items/SecondFloor/TowerDoor.h"

#include "WexleyMansion.Game/Items/SecondFloor/TowerKey.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

TowerDoor::TowerDoor() : Door(ClassName)
{
    ShortDescription = "tower door";
    LongDescription =
        "A sturdy, thick door, strengthened with metal hinges and bars. It looks awfully strong. "
        "A small sign on it says {white}Tower{}.";
    // Starts lockable, locked and closed, and SetMyKey names TowerKey as its key: the same setup
    // as MasterBedroomDoor with a different key.
    IsLockable();
    IsLocked();
    IsClosed();
    SetMyKey<TowerKey>();
}

}  // namespace WexleyMansion::Game
