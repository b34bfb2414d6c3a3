// Trying the butler's room door tells the maid the player has found it.
#include "WexleyMansion.Game/Items/SecondFloor/ButlersRoomDoor.h"

#include "FablewrightEngine/GameState.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

ButlersRoomDoor::ButlersRoomDoor() : Door(ClassName)
{
    ShortDescription = "wooden door";
    LongDescription =
        "A simple wooden door with the text {white}Butler{} written on\n"
        "a sign and attaced to the door.";
    IsLockable();
    IsLocked();
    IsClosed();
}

bool ButlersRoomDoor::OnOpen()
{
    // The maid's dialog offers to tell how to get in once the player has tried this door.
    GameState().SetGameFlag("ButlerDoorFound");
    return Door::OnOpen();
}

}  // namespace WexleyMansion::Game
