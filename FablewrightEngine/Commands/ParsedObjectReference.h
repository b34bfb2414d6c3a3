// The words a player used for one object: its adjectives and at most one noun, as word ids.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace FablewrightEngine {

struct ParsedObjectReference {
    // In typed order.
    std::vector<int32_t> Adjectives;
    std::optional<int32_t> Noun;

    // Completes this reference with the player's answer to which object was meant: a missing
    // noun is taken from other, and the adjectives become the union of both, in order.
    void Merge(const ParsedObjectReference& other);

    bool operator==(const ParsedObjectReference&) const = default;
};

}  // namespace FablewrightEngine
