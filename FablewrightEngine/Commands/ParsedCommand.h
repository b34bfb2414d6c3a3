// One understood command line: the verb and the word ids and texts that came with it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "FablewrightEngine/Commands/ParsedObjectReference.h"

namespace FablewrightEngine {

struct ParsedCommand {
    int32_t Verb = 0;
    // The last preposition before the first noun.
    std::optional<int32_t> Preposition;
    // The adjectives before the first noun, and that noun.
    std::optional<ParsedObjectReference> DirectObject;
    // The last preposition after the first noun; may come without an indirect object.
    std::optional<int32_t> IndirectPreposition;
    // The adjectives after the first noun, and the last noun after it.
    std::optional<ParsedObjectReference> IndirectObject;
    // The word after "help" when it is the only one.
    std::optional<std::string> HelpTopic;
    // The spelling of the last word outside the vocabulary: a number or a free word.
    std::optional<std::string> Arg;
    // The last helper word ("left", "right"); 0 when none.
    int32_t VerbParameter = 0;

    bool operator==(const ParsedCommand&) const = default;
};

}  // namespace FablewrightEngine
