// The ids of the built-in prepositions, filled when the parser is initialised.
#pragma once

#include <cstdint>

namespace FablewrightEngine {

struct AllPrepositions {
    static int32_t At;
    static int32_t Over;
    static int32_t Under;
    static int32_t Behind;
    static int32_t To;
    static int32_t With;
    static int32_t On;
    static int32_t Onto;
    static int32_t Into;
    static int32_t In;
    static int32_t Off;
    static int32_t From;

    // Every id back to 0, as before the parser is initialised.
    static void Reset() noexcept;
};

}  // namespace FablewrightEngine
