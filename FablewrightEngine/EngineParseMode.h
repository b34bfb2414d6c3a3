// The engine's input modes: what the next input of the player means.
#pragma once

#include <cstdint>

namespace FablewrightEngine {

enum class EngineParseMode : int32_t {
    // A command.
    Normal = 0,
    // The answer to the question which object was meant, about the direct object.
    MultiTargetObject = 1,
    // The same about the indirect object.
    MultiTargetIndirectObject = 2,
    // The number of a conversation option, one key.
    Dialog = 3,
    // The answer to a yes/no question.
    YesNo = 4,
    // The line that ends the program after the end of the game.
    WaitForReturn = 5,
};

}
