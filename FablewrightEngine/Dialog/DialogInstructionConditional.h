// The condition under which a player's option in a conversation is offered.
#pragma once

#include <cstdint>

namespace FablewrightEngine {

enum class DialogInstructionConditional : int32_t {
    NoConditions = 0,
    IfTrue = 1,   // while the option's game flag is set
    IfFalse = 2,  // while the option's game flag is not set
    Once = 3,     // until the option has been chosen once
};

}  // namespace FablewrightEngine
