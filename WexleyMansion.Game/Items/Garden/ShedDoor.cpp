// Trying the shed door before the gardener has handed over its key lets him be asked for it.
#include "WexleyMansion.Game/Items/Garden/ShedDoor.h"

#include "FablewrightEngine/GameState.h"
#include "WexleyMansion.Game/Items/Garden/ShedDoorKey.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

ShedDoor::ShedDoor() : Door(ClassName)
{
    ShortDescription = "wooden door";
    LongDescription = "The shed's door is a solid wooden door.";
    IsLockable();
    IsClosed();
    IsLocked();
    SetMyKey<ShedDoorKey>();
}

bool ShedDoor::OnOpen()
{
    // Once he has given the key his conversation has cleared the question, and it stays so.
    if (!GameState().HasGameFlag("GivenShedKey")) GameState().SetGameFlag("FoundShed");
    return Door::OnOpen();
}

}  // namespace WexleyMansion::Game
