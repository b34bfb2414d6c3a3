// The game state's part of saved games: collecting its records, and applying them to a world
// freshly built from code.
#include "FablewrightEngine/GameState.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "FablewrightEngine/GameEntities/Container.h"
#include "FablewrightEngine/GameEntities/Item.h"
#include "FablewrightEngine/GameStateData.h"
#include "FablewrightEngine/Utils/Errors.h"

namespace FablewrightEngine {

namespace {

// A record may put objects into each other in a ring; every search of the world descends into
// contents, so such a world would never answer. Depth-first over every contents list.
bool HoldsItselfSomewhere(const OrderedMap<std::string, Item*>& objects)
{
    enum class Mark { Open, Done };
    std::unordered_map<const Item*, Mark> marks;
    for (const auto& [id, start] : objects) {
        if (marks.contains(start)) continue;
        // Each frame: a container and the position of the next of its contents to visit.
        std::vector<std::pair<const Item*, std::size_t>> path{{start, 0}};
        marks.emplace(start, Mark::Open);
        while (!path.empty()) {
            auto& [item, next] = path.back();
            const auto* container = dynamic_cast<const Container*>(item);
            if (container == nullptr || !container->Contents ||
                next >= container->Contents->size()) {
                marks[item] = Mark::Done;
                path.pop_back();
                continue;
            }
            const Item* inner = (*container->Contents)[next++];
            const auto found = marks.find(inner);
            if (found == marks.end()) {
                marks.emplace(inner, Mark::Open);
                path.emplace_back(inner, 0);
            } else if (found->second == Mark::Open) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

GameStateData GameState::Save()
{
    UpdateElapsed();
    GameStateData data;
    data.CurrentScore = CurrentScore;
    data.CurrentTurn = CurrentTurn;
    data.Flags = flags;
    data.Variables = variables;
    for (const auto& [id, object] : allGameObjects) {
        GameObjectData record;
        object->SaveItem(record);
        data.Objects.Set(id, std::move(record));
    }
    for (const auto& [key, event] : events) {
        data.Events.Set(key, GameEventData{event.Name, event.Counter, event.LastFired, event.Type,
                                           event.Owner->InternalId});
    }
    return data;
}

void GameState::Restore(const GameStateData& saveData)
{
    CurrentScore = saveData.CurrentScore;
    CurrentTurn = saveData.CurrentTurn;
    flags.Clear();
    for (const auto& [name, value] : saveData.Flags) flags.Set(name, value);
    variables.Clear();
    for (const auto& [name, value] : saveData.Variables) variables.Set(name, value);

    for (const auto& [id, record] : saveData.Objects) FindObject(id)->RestoreItem(*this, record);
    for (const auto& [id, record] : saveData.Objects) {
        if (!FindObject(id)->ValidateState(*this, record)) {
            throw InvalidOperationError("The saved place of \"" + id +
                                        "\" does not fit the world.");
        }
    }
    if (HoldsItselfSomewhere(allGameObjects)) {
        throw InvalidOperationError("The saved places put an object inside itself.");
    }

    for (const auto& [key, record] : saveData.Events) {
        if (GameEvent* scheduled = events.Find(key)) {
            // The rebuilt world set this event; only its progress comes from the save.
            if (scheduled->Type != record.Type || scheduled->Owner->InternalId != record.OwnerId) {
                throw InvalidOperationError("The saved event \"" + key +
                                            "\" does not fit the world.");
            }
            scheduled->LastFired = record.LastFired;
        } else {
            Item* owner = FindObject(record.OwnerId);
            events.Set(
                key, GameEvent{record.Name, record.Counter, record.LastFired, record.Type, owner});
            eventGenerations.Set(key, nextEventGeneration++);
        }
    }

    RestartTimeCounter();
    // A play time that cannot be read would stop the game at the next score report.
    GetElapsed();
}

}  // namespace FablewrightEngine
