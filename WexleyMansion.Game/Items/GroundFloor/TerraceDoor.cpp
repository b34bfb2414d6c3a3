// The terrace door remembers that the player tried it, and scores its first unlocking.
#include "WexleyMansion.Game/Items/GroundFloor/TerraceDoor.h"

#include "FablewrightEngine/GameState.h"
#include "WexleyMansion.Game/Items/SecondFloor/TerraceKey.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

namespace {

constexpr const char* UnlockedFlag = "TerraceUnlocked";

}

TerraceDoor::TerraceDoor() : Door(ClassName)
{
    ShortDescription = "terrace door";
    LongDescription =
        "A white-painted door with a window in it. Through the window you can see the garden "
        "behind the mansion.";
    IsLockable();
    IsLocked();
    IsClosed();
    SetMyKey<TerraceKey>();
}

bool TerraceDoor::OnOpen()
{
    // The household's dialogs offer to tell where the key is once the player found it locked.
    if (HasState(ItemState::Locked)) GameState().SetGameFlag("TriedToGoOutside");
    return Door::OnOpen();
}

bool TerraceDoor::OnUnlockWith(Item& withObject)
{
    const bool handled = Door::OnUnlockWith(withObject);
    if (handled && !HasState(ItemState::Locked) && !GameState().HasGameFlag(UnlockedFlag)) {
        GameState().SetGameFlag(UnlockedFlag);
        GameState().AddScore(3);
    }
    return handled;
}

}  // namespace WexleyMansion::Game
