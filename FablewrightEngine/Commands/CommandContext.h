// What every command handler receives: the parsed command with its objects resolved.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace FablewrightEngine {

class Item;

struct CommandContext {
    // An alias gives the verb's own id; "go north" gives North.
    int32_t Verb = 0;
    // The helper word (left or right), 0 when there is none.
    int32_t VerbParameter = 0;
    std::optional<std::string> HelpTopic;
    // The word outside the vocabulary, or the number: a save name, a dial setting, a code.
    std::optional<std::string> Argument;
    // The preposition before the direct object.
    std::optional<int32_t> Preposition;
    Item* Object = nullptr;
    // The preposition after the direct object.
    std::optional<int32_t> IndirectPreposition;
    Item* IndirectObject = nullptr;
};

}  // namespace FablewrightEngine
