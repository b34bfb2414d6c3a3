// What every actor does: moving, speaking, accepting or refusing things, wearing, saving.
#include "FablewrightEngine/GameEntities/Actor.h"

#include <algorithm>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "FablewrightEngine/Dialog/ActorDialog.h"
#include "FablewrightEngine/Engine.h"
#include "FablewrightEngine/GameContext.h"
#include "FablewrightEngine/GameEntities/Room.h"
#include "FablewrightEngine/GameEntities/Wearable.h"
#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/GameStateData.h"
#include "FablewrightEngine/Utils/Errors.h"
#include "FablewrightEngine/Utils/StringExtensions.h"

namespace FablewrightEngine {

namespace {

// Set on the actor after the first scored conversation, so ScoreForTalking is paid only once.
const std::string TalkedWithFlag = "TalkedWith";
// whatIsDone is a past participle, giving for example "would like to be kicked".
std::string ViolenceRefusal(const Actor& actor, const std::string& whatIsDone)
{
    return "I don't think " + actor.TheDesc() + " would like to be " + whatIsDone +
           ". Violence rarely if ever solves anything. At least in this game.";
}

}  // namespace

Actor::Actor(std::string internalId) : Container(std::move(internalId))
{
    // Assigned, not added, so these flags replace any that the Container constructor set.
    Flags = ItemFlags::InContainer | ItemFlags::Silent | ItemFlags::SilentContainer;
}

Actor::~Actor() = default;

void Actor::SetDialog(std::unique_ptr<ActorDialog> dialog)
{
    // The actor owns the script. Passing nullptr removes it, and a non-null script is pointed back
    // at this actor.
    actorDialog = std::move(dialog);
    if (actorDialog) actorDialog->Actor = this;
}

void Actor::SaveItem(GameObjectData& saveData)
{
    Container::SaveItem(saveData);
    // Location and worn things are saved as internal ids, and the worn ids in the order they were
    // put on.
    if (Location != nullptr) saveData.ObjectState.Set("location", Location->InternalId);
    if (Worn) {
        std::vector<std::string> ids;
        ids.reserve(Worn->size());
        for (const Wearable* wearable : *Worn) ids.push_back(wearable->InternalId);
        saveData.ObjectState.Set("worn", std::move(ids));
    }
}

void Actor::RestoreItem(FablewrightEngine::GameState& game, const GameObjectData& data)
{
    Container::RestoreItem(game, data);

    // An actor saved out of play must not come back through the place the rebuilt world gave it.
    Location = nullptr;
    // Without a "location" key the actor stays out of play. A value that is not a string throws
    // DataError.
    if (const ObjectStateValue* location = data.ObjectState.Find("location")) {
        const auto* id = std::get_if<std::string>(location);
        if (id == nullptr) {
            throw DataError("The saved location of \"" + InternalId + "\" is no internal id.");
        }
        Location = game.Find<Room>(*id);
    }

    if (!data.ObjectState.Contains("worn")) return;
    for (const std::string& id : data.GetArrayFromObjectState("worn")) {
        // Wear does not check repeats, so worn things already on the list are skipped here to keep
        // them from appearing twice.
        const bool alreadyWorn = Worn && std::ranges::any_of(*Worn, [&id](const Wearable* w) {
                                     return w->InternalId == id;
                                 });
        if (alreadyWorn) continue;
        // Wear also puts the wearable among the contents.
        if (Wearable* wearable = game.Find<Wearable>(id)) Wear(*wearable);
    }
}

bool Actor::OnSearch()
{
    Say("I think " + TheDesc() + " would object to being searched. Refused.");
    return true;
}

bool Actor::OnTalkTo() { return OnTalkWith(); }

bool Actor::OnTalkWith()
{
    // Without a script there is no conversation, so nothing to reward either.
    if (Dialog() == nullptr) return Item::OnTalkWith();

    if (ScoreForTalking > 0 && !HasItemFlag(TalkedWithFlag)) {
        SetItemFlag(TalkedWithFlag);
        GameState().AddScore(ScoreForTalking);
    }
    // Engine must already be set on the context, because it is used without a check.
    GameContext::Instance().Engine->StartDialog(Dialog());
    return true;
}

bool Actor::OnAttackWith(Item& /*indirectObject*/)
{
    Say(ViolenceRefusal(*this, "attacked"));
    return true;
}

bool Actor::OnAttack()
{
    Say(ViolenceRefusal(*this, "attacked"));
    return true;
}

bool Actor::OnKick()
{
    Say(ViolenceRefusal(*this, "kicked"));
    return true;
}

bool Actor::OnBreak() { return false; }

bool Actor::CanRemoveContent(Item& /*item*/) { return false; }

void Actor::RefuseRemoveContent(Item& item)
{
    Say(StringExtensions::Capitalize(TheDesc()) + " refuses to give you " + item.TheDesc());
}

void Actor::Enter(Room& room, RoomDirections direction)
{
    // Rooms are matched by internal id, not by address. An actor already there neither leaves nor
    // re-enters.
    if (Location != nullptr && Location->InternalId == room.InternalId) return;
    // Leave runs before Location changes, so it leaves the old place. The entry direction is also
    // used as the exit direction.
    Leave(direction);
    Location = &room;
    room.Enter(*this, direction);
}

void Actor::Leave(RoomDirections exitDirection)
{
    // A room gets its own Leave handling. Any other container only has the actor removed from its
    // contents.
    if (auto* room = dynamic_cast<Room*>(Location)) {
        room->Leave(*this, exitDirection);
    } else if (Location != nullptr) {
        Location->RemoveContent(*this);
    }
    Location = nullptr;
}

void Actor::SayAsActor(const std::string& text)
{
    Say("{cyan}" + StringExtensions::Capitalize(TheDesc()) + " says:{} " + text + "\n");
    // The empty Say gives the blank line after the speech.
    Say("");
}

bool Actor::CanAccept(Item& /*item*/) { return false; }

void Actor::Accept(Item& item) { AddContent(item, true); }

void Actor::Refuse(Item& item)
{
    Say(StringExtensions::Capitalize(TheDesc()) + " does not want " + item.TheDesc() + ".");
}

void Actor::OnIdle() {}

bool Actor::Has(const Item& item) const { return Contains(item); }

void Actor::Wear(Wearable& wearable)
{
    AddContent(wearable, true);
    // The list is created only on the first Wear, so an actor that never wore anything saves no
    // "worn" entry.
    if (!Worn) Worn.emplace();
    Worn->push_back(&wearable);
}

void Actor::TakeOff(Wearable& wearable)
{
    // If nothing is worn or the wearable is not on the list, this does nothing. Otherwise only the
    // first match is removed.
    if (!Worn) return;
    auto worn = std::ranges::find(*Worn, &wearable);
    if (worn != Worn->end()) Worn->erase(worn);
}

bool Actor::IsWorn(const Wearable& wearable) const
{
    return Worn && std::ranges::find(*Worn, &wearable) != Worn->end();
}

}  // namespace FablewrightEngine
