// Every look at or try on the garden gate lets the gardener be asked about its key.
#include "WexleyMansion.Game/Items/Garden/GardenGate.h"

#include "FablewrightEngine/GameState.h"
#include "WexleyMansion.Game/Items/Garden/GardenGateKey.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

GardenGate::GardenGate() : Door(ClassName)
{
    ShortDescription = "garden gate";
    LongDescription =
        "A tall green gate that leads stands between the Wexley gardens and the cemerary.";
    IsLockable();
    IsClosed();
    IsLocked();
    // SetMyKey names GardenGateKey as the key this gate is tied to.
    SetMyKey<GardenGateKey>();
}

// Each handler below calls this before its normal work, so whichever way the player first meets
// the gate, looking, opening or unlocking, sets the FoundGardenGate flag.
void GardenGate::NoticeGate() { GameState().SetGameFlag("FoundGardenGate"); }

bool GardenGate::OnExamine()
{
    NoticeGate();
    // Examining asks the Door base for its Describe(true) form and a look for Describe(false),
    // with the flag set first in both.
    Door::Describe(true);
    return true;
}

bool GardenGate::OnLookAt()
{
    NoticeGate();
    Door::Describe(false);
    return true;
}

bool GardenGate::OnOpen()
{
    NoticeGate();
    return Door::OnOpen();
}

bool GardenGate::OnUnlockWith(Item& withObject)
{
    NoticeGate();
    return Door::OnUnlockWith(withObject);
}

bool GardenGate::OnUnlock()
{
    NoticeGate();
    return Item::OnUnlock();
}

}  // namespace WexleyMansion::Game
