// The kinds of word the vocabulary knows.
#pragma once

#include <cstdint>

namespace FablewrightEngine {

enum class WordType : int32_t {
    // A typed word outside the vocabulary; made for one input and never stored.
    Unknown = 0,
    Noun = 1,
    Adjective = 2,
    Verb = 3,
    Preposition = 4,
    // Dropped by the parser.
    Determiner = 5,
    // A particle that belongs to a verb, such as the "up" of "pick up".
    VerbPostfix = 30,
    // A parameter word of a verb, such as "left" or "right".
    HelperWord = 50,
    HelpTopic = 100,
};

}
