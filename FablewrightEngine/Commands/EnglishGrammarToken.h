// One token of a grammar rule: the kind of word it takes, and optionally which words.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "FablewrightEngine/Commands/EnglishGrammarTokenType.h"

namespace FablewrightEngine {

struct EnglishGrammarToken {
    EnglishGrammarTokenType Type = EnglishGrammarTokenType::Object;
    // When not empty, a word passes only if one of its readings has one of these ids.
    std::optional<std::vector<int32_t>> Restrictions;
};

}  // namespace FablewrightEngine
