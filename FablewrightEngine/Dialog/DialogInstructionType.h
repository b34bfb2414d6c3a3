// The kinds of instruction a dialog script is made of.
#pragma once

#include <cstdint>

namespace FablewrightEngine {

enum class DialogInstructionType : int32_t {
    Unknown = 0,
    If = 1,
    IfNot = 2,
    Set = 3,
    Unset = 4,
    PlayerSay = 5,
    ActorSays = 6,
    Goto = 7,
    ExitDialog = 8,
    Trigger = 9,
};

}  // namespace FablewrightEngine
