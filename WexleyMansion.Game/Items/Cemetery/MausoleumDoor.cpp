// Forcing the mausoleum door with the crowbar opens it for good, for a point.
#include "WexleyMansion.Game/Items/Cemetery/MausoleumDoor.h"

#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/Utils/StringExtensions.h"
#include "WexleyMansion.Game/Items/Garden/Crowbar.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;
using StringExtensions::Capitalize;

// No key is set for this door, so it stays locked until OnForceWith clears Locked and Closed.
MausoleumDoor::MausoleumDoor() : Door(ClassName)
{
    ShortDescription = "mausoleum door";
    LongDescription =
        "The door is in fact a large slab of stone turning on hinges. It looks "
        "really heavy.";
    IsLockable();
    IsClosed();
    IsLocked();
}

bool MausoleumDoor::OnOpen()
{
    // While locked the door only hints at forcing; once forced it is unlocked and the base Door
    // handles opening.
    if (!HasState(ItemState::Locked)) return Door::OnOpen();
    Say(Capitalize(TheDesc()) +
        " appears to be stuck and does not move. Maybe try forcing it "
        "somehow?");
    return true;
}

bool MausoleumDoor::OnClose()
{
    // Once forced it stays open, so the point for forcing it can be had only once.
    if (HasState(ItemState::Closed)) {
        Say(Capitalize(TheDesc()) + " is already closed.");
    } else {
        Say("No need to close " + TheDesc() +
            ", it was pretty difficult to open in the first place.");
    }
    return true;
}

bool MausoleumDoor::OnForce()
{
    // Once open, forcing falls to the base Item reply; while closed, bare hands fail and the reply
    // hints at using a tool.
    if (!HasState(ItemState::Closed)) return Item::OnForce();
    Say("You try to force " + TheDesc() +
        " open, but it is too heavy to move. Maybe use something to force it with?");
    return true;
}

bool MausoleumDoor::OnForceWith(Item& indirectObject)
{
    // Closed is checked before the tool, so an open door is reported as open whatever is used on
    // it.
    if (!HasState(ItemState::Closed)) {
        Say(Capitalize(TheDesc()) + " does not require forcing any longer, it is already open.");
    } else if (IsExactly<Crowbar>(&indirectObject)) {
        Say("You put your weight into it and use " + indirectObject.TheDesc() + " to force " +
            TheDesc() + " open. Now you can go in the mausoleum.");
        GameState().AddScore(1);
        // Clearing Locked along with Closed is what lets OnOpen hand over to Door::OnOpen
        // afterwards.
        UnsetState(ItemState::Closed | ItemState::Locked);
    } else {
        Say("It would seem " + indirectObject.TheDesc() + " cannot be used to force " + TheDesc() +
            " open.");
    }
    return true;
}

}  // namespace WexleyMansion::Game
