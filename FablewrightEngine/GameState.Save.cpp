// The game state's part of saved games: collecting its records, and applying them to a world
// freshly built from code.
#include "FablewrightEngine/GameState.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <utility>

#include "FablewrightEngine/GameEntities/Actor.h"
#include "FablewrightEngine/GameEntities/Container.h"
#include "FablewrightEngine/GameEntities/Item.h"
#include "FablewrightEngine/GameEntities/Room.h"
#include "FablewrightEngine/GameEntities/TravelThroughRoom.h"
#include "FablewrightEngine/GameEntities/Wearable.h"
#include "FablewrightEngine/GameStateData.h"
#include "FablewrightEngine/Utils/Errors.h"

namespace FablewrightEngine {

namespace {

[[noreturn]] void RefusePlaceOf(const Item& object)
{
    throw InvalidOperationError("The saved place of \"" + object.InternalId +
                                "\" does not fit the world.");
}

bool IsPassThrough(const Item* object)
{
    return dynamic_cast<const TravelThroughRoom*>(object) != nullptr;
}

bool LeadsTo(const Container& holder, const Item& passage)
{
    const auto* room = dynamic_cast<const Room*>(&holder);
    return room != nullptr && std::ranges::any_of(room->Exits, [&passage](const auto& exit) {
               return exit.second.DestinationId == passage.InternalId;
           });
}

// Each record is checked on its own as it is read, so an edited save can still contradict
// itself: an object listed by a holder that its own record would not name, a room carried in
// someone's pockets, an actor standing in a door. So the restored world is checked whole:
// - every object is held by at most one holder, which is its container, and no room is held;
// - a pass-through room stands only in the rooms whose exits lead to it, where the linking of
//   doors puts it, and its container is one of them;
// - an actor stands in the room that holds it, never in a pass-through room, and holds what it
//   wears.
void CheckWholeWorld(const OrderedMap<std::string, Item*>& objects)
{
    std::unordered_set<const Item*> held;
    for (const auto& [id, object] : objects) {
        const auto* holder = dynamic_cast<const Container*>(object);
        if (holder == nullptr || !holder->Contents) continue;
        for (const Item* content : *holder->Contents) {
            if (IsPassThrough(content)) {
                if (!LeadsTo(*holder, *content)) RefusePlaceOf(*content);
                continue;
            }
            if (dynamic_cast<const Room*>(content) != nullptr || content->Container != holder ||
                !held.insert(content).second) {
                RefusePlaceOf(*content);
            }
        }
    }
    for (const auto& [id, object] : objects) {
        if (object->Container != nullptr && !object->Container->Contains(*object))
            RefusePlaceOf(*object);
        const auto* actor = dynamic_cast<const Actor*>(object);
        if (actor == nullptr) continue;
        for (const Item* place : {actor->Location, object->Container}) {
            if (place != nullptr &&
                (dynamic_cast<const Room*>(place) == nullptr || IsPassThrough(place))) {
                RefusePlaceOf(*object);
            }
        }
        if (actor->Location != nullptr && actor->Location != object->Container)
            RefusePlaceOf(*object);
        if (actor->Worn) {
            for (const Wearable* worn : *actor->Worn) {
                if (worn->Container != actor) RefusePlaceOf(*worn);
            }
        }
    }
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
    CheckWholeWorld(allGameObjects);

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
