// The front door's texts and its locked start.
#include "WexleyMansion.Game/Items/GroundFloor/MansionDoor.h"

namespace WexleyMansion::Game {

MansionDoor::MansionDoor() : Door(ClassName)
{
    ShortDescription = "mansion door";
    LongDescription =
        "Thick wooden double doors leading in and out of the mansion. A rope hangs near the door, "
        "most likely the doorbell.";
    IsLockable();
    IsLocked();
    IsClosed();
}

}  // namespace WexleyMansion::Game
