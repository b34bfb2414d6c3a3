// Building grammar rules token by token.
#include "FablewrightEngine/Commands/EnglishGrammarRule.h"

#include <utility>

namespace FablewrightEngine {

// Without a restriction list, the token accepts any word that passes its type test.
EnglishGrammarRule& EnglishGrammarRule::AddToken(EnglishGrammarTokenType type)
{
    tokens.push_back(EnglishGrammarToken{type, std::nullopt});
    return *this;
}

// The list holds word ids; an empty list passes just like no list at all.
EnglishGrammarRule& EnglishGrammarRule::AddToken(EnglishGrammarTokenType type,
                                                 std::vector<int32_t> restrictions)
{
    tokens.push_back(EnglishGrammarToken{type, std::move(restrictions)});
    return *this;
}

}  // namespace FablewrightEngine
