// The kinds of token a grammar rule is made of.
#pragma once

#include <cstdint>

namespace FablewrightEngine {

enum class EnglishGrammarTokenType : int32_t {
    // Adjectives followed by one noun.
    Object = 1,
    Verb = 3,
    Preposition = 4,
    Helper = 10,
    VerbPostfix = 30,
    HelpTopic = 100,
    // A typed word outside the vocabulary made only of the digits 0 to 9.
    AnyNumber = 888,
    AnyWord = 999,
};

}
