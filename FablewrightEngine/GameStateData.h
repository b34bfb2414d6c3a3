// The records of a saved game, and their JSON text: the game state, one record per world
// object and one per timed event.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "FablewrightEngine/GameEntities/ItemState.h"
#include "FablewrightEngine/GameEvent.h"
#include "FablewrightEngine/Utils/Errors.h"
#include "FablewrightEngine/Utils/OrderedMap.h"

namespace FablewrightEngine {

// A value an object keeps in its record: a text, a whole number or a list of texts.
using ObjectStateValue = std::variant<std::string, int64_t, std::vector<std::string>>;

// What one object keeps of itself in a saved game.
struct GameObjectData {
    FablewrightEngine::ItemState ItemState = FablewrightEngine::ItemState::None;
    OrderedMap<std::string, ObjectStateValue> ObjectState;

    // The list stored under the key; a missing key or a value that is no list is an error.
    template <class T = std::string>
    std::vector<T> GetArrayFromObjectState(const std::string& keyName) const
    {
        const ObjectStateValue* value = ObjectState.Find(keyName);
        if (value == nullptr) throw KeyNotFoundError("No saved value named '" + keyName + "'");
        const auto* list = std::get_if<std::vector<std::string>>(value);
        if (list == nullptr) throw DataError("The saved value '" + keyName + "' is no list");
        return std::vector<T>(list->begin(), list->end());
    }
};

// What one timed event keeps of itself; the owner is named by its internal id.
struct GameEventData {
    std::string Name;
    int32_t Counter = 0;
    int32_t LastFired = 0;
    GameEventType Type = GameEventType::Trigger;
    std::string OwnerId;
};

// Everything of a play-through that changes in play. The order of the members is the order
// of the properties in the file.
class GameStateData {
public:
    int32_t CurrentScore = 0;
    int32_t CurrentTurn = 0;
    OrderedMap<std::string, bool> Flags;
    OrderedMap<std::string, std::string> Variables;
    OrderedMap<std::string, GameObjectData> Objects;
    OrderedMap<std::string, GameEventData> Events;

    // Compact JSON, properties named as the members, in their order.
    std::string ToJson() const;
    // Reads what ToJson writes. Properties are found by name; a text that is not JSON, lacks
    // "Flags", "Variables", "Objects" or "Events", holds a value of the wrong kind or nests far
    // deeper than a save does raises DataError.
    static GameStateData FromJson(std::string_view json);
};

}  // namespace FablewrightEngine
