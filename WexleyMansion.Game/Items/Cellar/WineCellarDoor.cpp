// Unlocking the wine-cellar door the first time is worth a point.
#include "WexleyMansion.Game/Items/Cellar/WineCellarDoor.h"

#include "FablewrightEngine/GameState.h"
#include "WexleyMansion.Game/Items/GroundFloor/WineCellarKey.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

WineCellarDoor::WineCellarDoor() : Door(ClassName)
{
    ShortDescription = "wine cellar door";
    LongDescription = "A thick wooden door that seems to lead to the wine cellar.";
    IsLockable();
    IsClosed();
    IsLocked();
    SetMyKey<WineCellarKey>();
}

// The base door does the unlocking; the point is added only when it handled the command and the
// door is now unlocked, and the WineCellarUnlocked flag keeps a relock and second unlock from
// scoring again.
bool WineCellarDoor::OnUnlockWith(Item& withObject)
{
    const bool handled = Door::OnUnlockWith(withObject);
    if (handled && !HasState(ItemState::Locked) && !GameState().HasGameFlag("WineCellarUnlocked")) {
        GameState().SetGameFlag("WineCellarUnlocked");
        GameState().AddScore(1);
    }
    return handled;
}

}  // namespace WexleyMansion::Game
