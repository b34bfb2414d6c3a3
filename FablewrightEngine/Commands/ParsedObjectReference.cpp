// Completing an object reference with a second one.
#include "FablewrightEngine/Commands/ParsedObjectReference.h"

#include <algorithm>
#include <utility>

namespace FablewrightEngine {

// This reference's noun wins when both have one. Example: {red} with no noun merged with {small,
// red} lamp gives {red, small} lamp, and duplicates within this reference collapse too.
void ParsedObjectReference::Merge(const ParsedObjectReference& other)
{
    if (!Noun && other.Noun) {
        Noun = other.Noun;
    }
    std::vector<int32_t> merged;
    merged.reserve(Adjectives.size() + other.Adjectives.size());
    const auto addOnce = [&merged](const std::vector<int32_t>& adjectives) {
        for (int32_t adjective : adjectives) {
            if (std::find(merged.begin(), merged.end(), adjective) == merged.end()) {
                merged.push_back(adjective);
            }
        }
    };
    // This reference's adjectives go first, so their typed order is kept.
    addOnce(Adjectives);
    addOnce(other.Adjectives);
    Adjectives = std::move(merged);
}

}  // namespace FablewrightEngine
