// The base world object: descriptions, text output, word matching, per-item flags, timed
// events and its part of saved games.
#include "FablewrightEngine/GameEntities/Item.h"

#include <algorithm>
#include <utility>

#include "FablewrightEngine/Engine.h"
#include "FablewrightEngine/GameContext.h"
#include "FablewrightEngine/GameEntities/Container.h"
#include "FablewrightEngine/GameEntities/Door.h"
#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/GameStateData.h"
#include "FablewrightEngine/Utils/StringExtensions.h"

namespace FablewrightEngine {

using StringExtensions::Capitalize;

Item::Item(std::string internalId) : InternalId(std::move(internalId)) {}

Item::~Item() = default;

// Dereferences the context's game state pointer, so the context must have one before any object
// asks for it.
FablewrightEngine::GameState& Item::GameState() const { return *GameContext::Instance().GameState; }

void Item::SaveItem(GameObjectData& saveData)
{
    // Only the state bits and the container's id are saved. An object out of play writes no
    // "container" entry, which ValidateState reads as out of play.
    saveData.ItemState = State;
    if (Container != nullptr) saveData.ObjectState.Set("container", Container->InternalId);
}

void Item::RestoreItem(FablewrightEngine::GameState& /*game*/, const GameObjectData& data)
{
    // Only the state comes back here; the object's place is checked later, in ValidateState.
    State = data.ItemState;
}

bool Item::ValidateItemState(FablewrightEngine::GameState& /*game*/, const GameObjectData& /*data*/)
{
    // The base accepts every record; subclasses may add their own checks.
    return true;
}

std::string Item::GetDescription() const { return LongDescription; }

void Item::Describe(bool /*byVerb*/) { Say(GetDescription()); }

std::string Item::GetShortDescription() const { return ShortDescription; }

std::string Item::ADesc() const
{
    // Only lower-case vowels take "an"; an empty description simply gets "a ".
    std::string shortDescription = GetShortDescription();
    // For example, "egg" gives "an egg" and "box" gives "a box".
    const bool vowel =
        !shortDescription.empty() &&
        std::string_view("aeiou").find(shortDescription.front()) != std::string_view::npos;
    return (vowel ? "an " : "a ") + shortDescription;
}

std::string Item::TheDesc() const { return "the " + GetShortDescription(); }

void Item::OnEvent(const std::string& /*name*/) {}

// True when at least one bit of flag is set, so a combined mask passes on any one of its flags.
bool Item::HasFlag(ItemFlags flag) const { return Any(Flags & flag); }

bool Item::HasState(ItemState state) const { return Any(State & state); }

// Adds the given bits and leaves the others unchanged.
void Item::SetState(ItemState newState) { State |= newState; }

// Clears only the given bits.
void Item::UnsetState(ItemState oldState) { State &= ~oldState; }

GameObjectData Item::Save()
{
    GameObjectData data;
    SaveItem(data);
    return data;
}

void Item::Restore(FablewrightEngine::GameState& game, const GameObjectData& data)
{
    RestoreItem(game, data);
}

bool Item::ValidateState(FablewrightEngine::GameState& game, const GameObjectData& data)
{
    // A door stands in the contents of every room it joins, and its Container names only one.
    if (dynamic_cast<const Door*>(this) == nullptr) {
        const ObjectStateValue* saved = data.ObjectState.Find("container");
        if (saved == nullptr) {
            // Out of play when saved (such as an object replaced by another): the rebuilt
            // world may have placed it, so take it out again.
            if (Container != nullptr) Container->RemoveContent(*this);
        } else {
            const auto* savedId = std::get_if<std::string>(saved);
            // The object must sit exactly where it was saved. A saved "kitchen" while it now lies
            // in "hall", a non-string value, or no container at all fails validation.
            if (savedId == nullptr || Container == nullptr || Container->InternalId != *savedId)
                return false;
        }
    }
    // Runs only after the place check passed, or at once for doors.
    return ValidateItemState(game, data);
}

bool Item::Matches(int32_t noun, const std::vector<int32_t>& adjectives) const
{
    // An object without nouns never matches, and the noun is required. Each given adjective must
    // be among the object's adjectives, so an empty list matches on the noun alone.
    if (!Nouns || std::ranges::find(*Nouns, noun) == Nouns->end()) return false;
    return std::ranges::all_of(adjectives, [this](int32_t adjective) {
        return Adjectives && std::ranges::find(*Adjectives, adjective) != Adjectives->end();
    });
}

void Item::SetTrigger(const std::string& name, int32_t afterTurnCount)
{
    // Registers this object as owner with the game state; when due, OnEvent receives the name.
    GameState().SetTrigger(this, name, afterTurnCount);
}

void Item::SetDaemon(const std::string& name, int32_t everyTurnCount)
{
    GameState().SetDaemon(this, name, everyTurnCount);
}

// Calls OnEvent at once, without waiting for any turn count.
void Item::TriggerEvent(const std::string& name) { OnEvent(name); }

void Item::Say(const std::string& s)
{
    // Without an attached engine, the text is dropped.
    if (FablewrightEngine::Engine* engine = GameContext::Instance().Engine) engine->Say(s);
}

void Item::SayFixedItem(const std::string& defaultFixed)
{
    // The reasons are tried in a fixed order, so an object with several flags gets the first that
    // applies; defaultFixed is used only when none does.
    if (HasFlag(ItemFlags::TooHeavy)) {
        Say(Capitalize(TheDesc()) + " is way to heavy to be hauled around.");
    } else if (HasFlag(ItemFlags::TooLarge)) {
        Say(Capitalize(TheDesc()) + " is too large to carry around comfortably.");
    } else if (HasFlag(ItemFlags::OutOfReach)) {
        Say(Capitalize(TheDesc()) + " is way too far away, no way you can touch it.");
    } else if (HasFlag(ItemFlags::WouldMakeMess)) {
        Say("You don't really want to create a mess by moving " + TheDesc() + " around.");
    } else if (HasFlag(ItemFlags::Useless)) {
        Say(Capitalize(TheDesc()) + " seems pretty useless, no point in carrying it around.");
    } else {
        Say(Capitalize(TheDesc()) + " seems to be fixed in place and " + defaultFixed);
    }
}

std::string Item::GetItemSpecificFlagName(const std::string& qualifier) const
{
    // The game-flag name is derived from both the id and the qualifier, so two objects setting the
    // same qualifier keep separate flags.
    return FablewrightEngine::GameState::GenerateInternalName(InternalId, qualifier);
}

bool Item::HasItemFlag(const std::string& qualifier) const
{
    return GameState().HasGameFlag(GetItemSpecificFlagName(qualifier));
}

void Item::SetItemFlag(const std::string& qualifier)
{
    GameState().SetGameFlag(GetItemSpecificFlagName(qualifier));
}

void Item::UnsetItemFlag(const std::string& qualifier)
{
    GameState().UnsetGameFlag(GetItemSpecificFlagName(qualifier));
}

}  // namespace FablewrightEngine
