// The game state's part of saved games: collecting its records, and applying them to a world
// freshly built from code.
#include "FablewrightEngine/GameState.h"

#include <string>
#include <utility>

#include "FablewrightEngine/GameEntities/Actor.h"
#include "FablewrightEngine/GameEntities/Item.h"
#include "FablewrightEngine/GameStateData.h"
#include "FablewrightEngine/Utils/Errors.h"

namespace FablewrightEngine {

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
    // An actor stands in the room it is in. A save that moves one into another room's contents
    // without its own record would leave it in two places, and every later save of the game
    // could no longer be restored.
    for (const auto& [id, object] : allGameObjects) {
        const auto* actor = dynamic_cast<const Actor*>(object);
        if (actor != nullptr && actor->Location != nullptr &&
            actor->Location != object->Container) {
            throw InvalidOperationError("The saved place of \"" + id +
                                        "\" does not fit the world.");
        }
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
