// A grammar rule: the tokens that may follow a verb; no tokens means the verb alone.
#pragma once

#include <cstdint>
#include <vector>

#include "FablewrightEngine/Commands/EnglishGrammarToken.h"

namespace FablewrightEngine {

class EnglishGrammarRule {
public:
    const std::vector<EnglishGrammarToken>& Tokens() const noexcept { return tokens; }

    // Both return this rule, so that calls chain.
    EnglishGrammarRule& AddToken(EnglishGrammarTokenType type);
    EnglishGrammarRule& AddToken(EnglishGrammarTokenType type, std::vector<int32_t> restrictions);

private:
    std::vector<EnglishGrammarToken> tokens;
};

}  // namespace FablewrightEngine
