// Containers: holding, visibility, reach, the listing of contents, opening and closing, and
// their part of saved games.
#include "FablewrightEngine/GameEntities/Container.h"

#include <algorithm>
#include <utility>

#include "FablewrightEngine/GameEntities/Actor.h"
#include "FablewrightEngine/GameEntities/Door.h"
#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/GameStateData.h"
#include "FablewrightEngine/Utils/EnglishList.h"
#include "FablewrightEngine/Utils/Errors.h"
#include "FablewrightEngine/Utils/StringExtensions.h"

namespace FablewrightEngine {

using StringExtensions::Capitalize;

Container::Container(std::string internalId) : Item(std::move(internalId))
{
    // Assigns the whole set, replacing the flags Item set: things go in it and it is left out of
    // its room's listing. Subclasses adjust these flags afterwards.
    Flags = ItemFlags::InContainer | ItemFlags::Silent;
}

Container::~Container() = default;

// A container that never held anything writes no "contents" key, and RestoreItem then has nothing
// to add.
void Container::SaveItem(GameObjectData& saveData)
{
    Item::SaveItem(saveData);
    if (!Contents) return;
    std::vector<std::string> ids;
    ids.reserve(Contents->size());
    for (const Item* item : *Contents) ids.push_back(item->InternalId);
    saveData.ObjectState.Set("contents", std::move(ids));
}

void Container::RestoreItem(FablewrightEngine::GameState& game, const GameObjectData& data)
{
    // Takes the state straight from the record and does not call Item::RestoreItem.
    State = data.ItemState;
    if (!data.ObjectState.Contains("contents")) return;
    // Ids already held are skipped, so an object that is already in place is not moved again and
    // its container is not reset.
    for (const std::string& id : data.GetArrayFromObjectState<std::string>("contents")) {
        const bool held = Contents && std::ranges::any_of(*Contents, [&id](const Item* item) {
                              return item->InternalId == id;
                          });
        if (held) continue;
        Item* item = game.Find<Item>(id);
        // An unknown id stops the restore with KeyNotFoundError. Items added before that id stay
        // where they were put.
        if (item == nullptr) throw KeyNotFoundError("No object has the internal id '" + id + "'");
        // A door stays in the contents of every room it joins.
        AddContent(*item, dynamic_cast<Door*>(item) == nullptr);
    }
}

void Container::Describe(bool byVerb)
{
    Item::Describe(byVerb);
    // Contents are listed only when the container is not SilentContainer and at least one held
    // item is visible. Otherwise only the closed notice can appear. Example: a closed, opaque,
    // Closable box with AnnounceOpenClosed says "The box is closed." even when it is full.
    if (!HasFlag(ItemFlags::SilentContainer) && CanSeeContent()) {
        DescribeContents();
    } else if (HasFlag(ItemFlags::AnnounceOpenClosed) && HasFlag(ItemFlags::Closable) &&
               HasState(ItemState::Closed)) {
        Say(Capitalize(TheDesc()) + " is closed.");
    }
}

bool Container::OnLookUnder()
{
    if (!HasFlag(ItemFlags::UnderContainer)) return Item::OnLookUnder();
    Say("You find nothing of interest under " + TheDesc() + ".");
    return true;
}

bool Container::OnLookBehind()
{
    if (!HasFlag(ItemFlags::BehindContainer)) return Item::OnLookBehind();
    Say("You find nothing of interest behind " + TheDesc() + ".");
    return true;
}

// Goes through the virtual look handler, so a subclass that overrides looking also answers
// searching the same way.
bool Container::OnSearchUnder() { return OnLookUnder(); }

bool Container::OnSearchBehind() { return OnLookBehind(); }

bool Container::OnOpen()
{
    // The lock is checked before the closed state. A locked, Lockable container says it is locked,
    // whether or not it is closed.
    if (!HasFlag(ItemFlags::Closable)) return Item::OnOpen();
    if (HasFlag(ItemFlags::Lockable) && HasState(ItemState::Locked)) {
        Say(Capitalize(TheDesc()) + " is locked.");
    } else if (HasState(ItemState::Closed)) {
        UnsetState(ItemState::Closed);
        Say("You open " + TheDesc() + ".");
    } else {
        Say(Capitalize(TheDesc()) + " is already open.");
    }
    return true;
}

bool Container::OnClose()
{
    // Closing ignores any lock.
    if (!HasFlag(ItemFlags::Closable)) return Item::OnClose();
    if (HasState(ItemState::Closed)) {
        Say(Capitalize(TheDesc()) + " is already closed.");
    } else {
        SetState(ItemState::Closed);
        Say("You close " + TheDesc() + ".");
    }
    return true;
}

void Container::AddContent(Item& item, bool removeFromPreviousLocation)
{
    // A container inside itself would drop out of play for good and make every search of
    // the world's contents run forever.
    if (&item == this) {
        throw InvalidOperationError("Cannot put '" + InternalId + "' into itself");
    }
    // Holds searches at any depth. Example: if A holds C and C holds B, putting A into B is
    // refused, because otherwise the two boxes would hold each other.
    if (const auto* asContainer = dynamic_cast<const Container*>(&item);
        asContainer != nullptr && asContainer->Holds(*this)) {
        throw InvalidOperationError("Cannot put '" + item.InternalId + "' into '" + InternalId +
                                    "', which it holds");
    }
    // The list is created on the first add.
    if (!Contents) Contents.emplace();
    // The Contains check keeps each object in the list once. Its Container is still set below.
    if (!Contains(item)) Contents->push_back(&item);
    // Removal comes after the append and skips this container, so re-adding an object that is
    // already here does not take it out. With removeFromPreviousLocation false, the object stays
    // listed in its old container too, while its Container points here.
    if (removeFromPreviousLocation && item.Container != nullptr && item.Container != this)
        item.Container->RemoveContent(item);
    item.Container = this;
}

bool Container::CanRemoveContent(Item& item)
{
    if (!Contains(item)) return false;
    // Only a closed Closable container blocks removal; the lock plays no part here.
    return !(HasFlag(ItemFlags::Closable) && HasState(ItemState::Closed));
}

void Container::RefuseRemoveContent(Item& item)
{
    Say("You cannot currently reach " + item.TheDesc() + ".");
}

bool Container::CanSeeContent(Item& item)
{
    if (!Contains(item)) return false;
    if (item.HasFlag(ItemFlags::Secret) && !item.HasState(ItemState::Found)) return false;
    // A Transparent closed container still shows its contents, but CanRemoveContent refuses to let
    // them be taken out. Secret items stay hidden until they are in the Found state.
    return !(HasFlag(ItemFlags::Closable) && HasState(ItemState::Closed) &&
             !HasFlag(ItemFlags::Transparent));
}

// Reach follows exactly the same rule as removal.
bool Container::CanReachContent(Item& item) { return CanRemoveContent(item); }

void Container::RemoveContent(Item& item)
{
    // std::erase drops every entry that points to the item.
    if (Contents) std::erase(*Contents, &item);
    item.Container = nullptr;
}

bool Container::CanSeeContent()
{
    if (!Contents) return false;
    // Uses the virtual per-item test, so a subclass rule such as DarkRoom's darkness check also
    // applies here.
    return std::ranges::any_of(*Contents, [this](Item* item) { return CanSeeContent(*item); });
}

bool Container::Contains(const Item& item) const
{
    return Contents && std::ranges::find(*Contents, &item) != Contents->end();
}

bool Container::Holds(const Item& item) const
{
    // The recursion ends because AddContent refuses any placement that would make a container hold
    // itself.
    if (!Contents) return false;
    for (const Item* held : *Contents) {
        if (held == &item) return true;
        const auto* inner = dynamic_cast<const Container*>(held);
        if (inner != nullptr && inner->Holds(item)) return true;
    }
    return false;
}

void Container::DescribeContents()
{
    if (!Contents) return;
    // Each later kind replaces the earlier words: under wins over behind over in over on.
    std::string opening = "You see";
    if (HasFlag(ItemFlags::OnContainer)) opening = "On the " + ShortDescription + " you see";
    if (HasFlag(ItemFlags::InContainer)) opening = "In the " + ShortDescription + " you see";
    if (HasFlag(ItemFlags::BehindContainer))
        opening = "Behind the " + ShortDescription + " you see";
    if (HasFlag(ItemFlags::UnderContainer)) opening = "Under the " + ShortDescription + " you see";

    // When nothing can be listed, no sentence is said, not even the opening words.
    const std::string listing = ListContents();
    if (!listing.empty()) Say(opening + " " + listing + ".");
}

std::string Container::ListContents() const
{
    std::vector<std::string> listed;
    if (Contents) {
        for (const Item* item : *Contents) {
            // Actors and Silent objects are skipped. Example: a room holding the player, a Silent
            // door and a lamp lists only "a lamp".
            if (dynamic_cast<const Actor*>(item) == nullptr && !item->HasFlag(ItemFlags::Silent))
                listed.push_back("a " + item->ShortDescription);
        }
    }
    return JoinEnglishList(listed);
}

}  // namespace FablewrightEngine
