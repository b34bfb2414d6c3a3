// The ids of the built-in helper words, filled when the parser is initialised.
#pragma once

#include <cstdint>

namespace FablewrightEngine {

struct HelperWords {
    static int32_t Left;
    static int32_t Right;

    // Every id back to 0, as before the parser is initialised.
    static void Reset() noexcept;
};

}  // namespace FablewrightEngine
