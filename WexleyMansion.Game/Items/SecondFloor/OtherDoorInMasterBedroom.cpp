// Trying the oak door: it is locked, and the lord forbids it.
#include "WexleyMansion.Game/Items/SecondFloor/OtherDoorInMasterBedroom.h"

#include "FablewrightEngine/GameEntities/Actor.h"
#include "FablewrightEngine/GameState.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

OtherDoorInMasterBedroom::OtherDoorInMasterBedroom() : Door(ClassName)
{
    ShortDescription = "oak door";
    LongDescription = "An oak door with huge metal bars across.";
    // Locked and closed, with no key set through SetMyKey, unlike the master bedroom and tower
    // doors.
    IsLockable();
    IsLocked();
    IsClosed();
}

bool OtherDoorInMasterBedroom::OnOpen()
{
    // Door::OnOpen runs first and prints its own reply; the empty Say separates that reply from
    // the lord's line, whose actor is looked up by the name LordWexley.
    Door::OnOpen();
    Say("");
    GameState()
        .Find<Actor>("LordWexley")
        ->SayAsActor(
            "That door is locked and I will not let you go out that door. Some things are not for "
            "you to see in this house!");
    return true;
}

}  // namespace WexleyMansion::Game
