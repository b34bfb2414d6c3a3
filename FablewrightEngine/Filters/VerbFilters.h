// Narrows several candidates for the direct object of a command by its verb.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace FablewrightEngine {

class Engine;
class GameState;
class Item;

// Takes the verb id and the candidates, gives the ones the verb can mean.
using VerbFilter = std::function<std::vector<Item*>(int32_t, const std::vector<Item*>&)>;

class VerbFilters {
public:
    // Filters take and drop; the verb ids must already be registered.
    VerbFilters();

    const std::unordered_map<int32_t, VerbFilter>& Filters() const { return filters; }

    // The candidates the verb's filter keeps, or all of them when the verb has none.
    std::vector<Item*> Filter(int32_t verb, const std::vector<Item*>& foundObjects) const;
    // Replaces an earlier filter of the same verb.
    void Register(int32_t verb, VerbFilter filter);

    // Only what the player holds directly counts as carried: a thing in a carried bag does not.
    static std::vector<Item*> TakeFilter(int32_t verb, const std::vector<Item*>& foundObjects);
    static std::vector<Item*> DropFilter(int32_t verb, const std::vector<Item*>& foundObjects);

    // Read at the time of use, so the filters follow a restart or a restore.
    static FablewrightEngine::GameState& GameState();
    static FablewrightEngine::Engine& Engine();

private:
    std::unordered_map<int32_t, VerbFilter> filters;
};

}  // namespace FablewrightEngine
