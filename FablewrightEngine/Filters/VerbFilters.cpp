// The candidate filters by verb, and the built-in filters of take and drop.
#include "FablewrightEngine/Filters/VerbFilters.h"

#include <utility>

#include "FablewrightEngine/Commands/AllVerbs.h"
#include "FablewrightEngine/Engine.h"
#include "FablewrightEngine/GameContext.h"
#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/Utils/Errors.h"

namespace FablewrightEngine {

namespace {

// Keeps, in order, the candidates whose being carried directly is as asked.
std::vector<Item*> KeepCarried(const std::vector<Item*>& foundObjects, const PlayerActor& player,
                               bool carried)
{
    std::vector<Item*> kept;
    for (Item* item : foundObjects) {
        // Take asks for false and drop for true, so an item is kept exactly when its being held by
        // the player matches that wish; the order of the candidates is kept.
        if (player.Contains(*item) == carried) kept.push_back(item);
    }
    return kept;
}

}  // namespace

VerbFilters::VerbFilters()
{
    // These read the AllVerbs ids, so the engine builds this object only after the parser has been
    // initialized.
    filters[AllVerbs::Take] = &VerbFilters::TakeFilter;
    filters[AllVerbs::Drop] = &VerbFilters::DropFilter;
}

std::vector<Item*> VerbFilters::Filter(int32_t verb, const std::vector<Item*>& foundObjects) const
{
    // A verb without a filter gets the same candidates back, in the same order; a filter is given
    // the verb id too, so one function can serve several verbs.
    const auto entry = filters.find(verb);
    if (entry == filters.end()) return foundObjects;
    return entry->second(verb, foundObjects);
}

void VerbFilters::Register(int32_t verb, VerbFilter filter) { filters[verb] = std::move(filter); }

std::vector<Item*> VerbFilters::TakeFilter(int32_t, const std::vector<Item*>& foundObjects)
{
    std::vector<Item*> kept = KeepCarried(foundObjects, GameState().ThePlayer(), false);
    // An empty list is still returned; for example, taking two lamps that are both held keeps none
    // and says this once.
    if (kept.empty()) Engine().Say("You already have every such object in your posession.");
    return kept;
}

std::vector<Item*> VerbFilters::DropFilter(int32_t, const std::vector<Item*>& foundObjects)
{
    std::vector<Item*> kept = KeepCarried(foundObjects, GameState().ThePlayer(), true);
    if (kept.empty()) {
        Engine().Say("You do not have any such object with you, so dropping is not an option.");
    }
    return kept;
}

GameState& VerbFilters::GameState() { return *GameContext::Instance().GameState; }

Engine& VerbFilters::Engine()
{
    FablewrightEngine::Engine* engine = GameContext::Instance().Engine;
    // The engine's destructor clears this pointer.
    if (engine == nullptr) throw InvalidOperationError("No engine is running");
    return *engine;
}

}  // namespace FablewrightEngine
