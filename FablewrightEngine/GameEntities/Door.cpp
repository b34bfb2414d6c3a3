// Doors: opening, closing, locking and unlocking with the key, and walking through.
#include "FablewrightEngine/GameEntities/Door.h"

#include <utility>

#include "FablewrightEngine/GameEntities/Key.h"
#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/Utils/StringExtensions.h"

namespace FablewrightEngine {

using StringExtensions::Capitalize;

Door::Door(std::string internalId) : TravelThroughRoom(std::move(internalId))
{
    // Assigns the whole set, replacing whatever TravelThroughRoom set.
    Flags = ItemFlags::Fixed | ItemFlags::Closable | ItemFlags::Silent;
    State = ItemState::None;
}

Door::~Door() = default;

void Door::IsLockable() { Flags |= ItemFlags::Lockable; }

void Door::IsClosed() { SetState(ItemState::Closed); }

// Adds only Locked. OnOpen checks Closed first, so a door locked without IsClosed answers that it
// is already open.
void Door::IsLocked() { SetState(ItemState::Locked); }

// Goes through the virtual handler, so its messages are said and subclass overrides apply.
bool Door::UnlockWith(Item& key) { return OnUnlockWith(key); }

bool Door::IsMyKey(const Item& item) const
{
    // An unset or empty MyKey matches no item, so such a door can be neither locked nor unlocked.
    return MyKey.has_value() && !MyKey->empty() && *MyKey == item.InternalId;
}

// Says only the long description, whatever the door holds and however it was looked at.
void Door::Describe(bool /*byVerb*/) { Say(LongDescription); }

bool Door::CanEnter()
{
    if (HasState(ItemState::Closed | ItemState::Locked)) {
        Say("The " + ShortDescription + " is closed.");
        return false;
    }
    return true;
}

bool Door::OnOpen()
{
    // A door that is not Closable falls back to the base reply.
    if (!HasFlag(ItemFlags::Closable)) return TravelThroughRoom::OnOpen();
    if (!HasState(ItemState::Closed)) {
        Say(Capitalize(TheDesc()) + " is already opened.");
    } else if (HasState(ItemState::Locked)) {
        Say(Capitalize(TheDesc()) + " appears to be locked and cannot be opened.");
    } else {
        UnsetState(ItemState::Closed);
        Say("You open " + TheDesc() + ".");
    }
    return true;
}

bool Door::OnClose()
{
    if (!HasFlag(ItemFlags::Closable)) return TravelThroughRoom::OnClose();
    if (HasState(ItemState::Closed)) {
        Say("The " + ShortDescription + " is already closed.");
    } else {
        SetState(ItemState::Closed);
        Say("You close the " + ShortDescription + ".");
    }
    return true;
}

bool Door::OnPush()
{
    Say("This ain't no saloon, try opening or closing doors in this game!");
    return true;
}

bool Door::OnPull()
{
    Say("This ain't no saloon, try opening or closing doors in this game!");
    return true;
}

bool Door::OnUnlockWith(Item& withObject)
{
    if (!HasFlag(ItemFlags::Lockable)) return TravelThroughRoom::OnUnlockWith(withObject);
    if (!IsMyKey(withObject)) {
        Say(Capitalize(withObject.TheDesc()) + " does not seem to open " + TheDesc());
    } else if (!HasState(ItemState::Locked)) {
        Say(Capitalize(TheDesc()) + " does not seem to be locked.");
    } else {
        UnsetState(ItemState::Locked);
        Say("You unlock " + TheDesc() + " with " + withObject.TheDesc() + ".");
    }
    return true;
}

bool Door::OnLockWith(Item& withObject)
{
    if (!HasFlag(ItemFlags::Lockable)) return TravelThroughRoom::OnLockWith(withObject);
    if (!IsMyKey(withObject)) {
        Say(Capitalize(withObject.TheDesc()) + " does not seem to lock " + TheDesc());
    } else if (HasState(ItemState::Locked)) {
        Say(Capitalize(TheDesc()) + " is already locked.");
    } else if (!HasState(ItemState::Closed)) {
        // Locking an open door also closes it.
        SetState(ItemState::Closed | ItemState::Locked);
        Say("You close and lock " + TheDesc() + ".");
    } else {
        SetState(ItemState::Locked);
        Say("You lock " + TheDesc() + ".");
    }
    return true;
}

bool Door::OnUseWith(Item& indirectObject)
{
    // Any Key used with the door is treated as an unlock attempt, and IsMyKey then rejects a wrong
    // one. Other items get a generic reply.
    if (dynamic_cast<Key*>(&indirectObject) != nullptr) return OnUnlockWith(indirectObject);
    Say("I don't know how to do that.");
    return true;
}

bool Door::OnEnter()
{
    PlayerActor* player = GameState().Player;
    // With no player, or a player whose location is not a Room, the base enter runs instead.
    auto* room = player != nullptr ? dynamic_cast<Room*>(player->Location) : nullptr;
    if (room == nullptr) {
        TravelThroughRoom::OnEnter();
        return true;
    }
    // Walks in the direction the current room gives for this door, so the door is passed through
    // like any other exit.
    player->Move(room->GetDirectionFor(*this));
    return true;
}

}  // namespace FablewrightEngine
