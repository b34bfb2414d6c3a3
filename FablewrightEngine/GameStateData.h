// The records of a saved game: one per world object.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "FablewrightEngine/GameEntities/ItemState.h"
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

}  // namespace FablewrightEngine
