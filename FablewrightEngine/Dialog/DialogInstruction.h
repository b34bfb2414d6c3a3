// One instruction of a dialog script, as the loader reads it from one line.
#pragma once

#include <string>

#include "FablewrightEngine/Dialog/DialogInstructionConditional.h"
#include "FablewrightEngine/Dialog/DialogInstructionType.h"

namespace FablewrightEngine {

// A plain record: each kind of instruction uses some of the fields and leaves the others empty.
// An empty text means "not written"; the loader never stores an empty flag, target, event or
// speaker, so the two cannot be confused.
struct DialogInstruction {
    DialogInstructionType Type = DialogInstructionType::Unknown;
    std::string Flag;  // of If, IfNot, Set, Unset, and of an option's flag condition
    DialogInstructionConditional Conditional = DialogInstructionConditional::NoConditions;
    std::string Actor;      // the speaker word of an actor line, kept for diagnostics only
    std::string Lines;      // what the actor says, or the option's text
    std::string Goto;       // target section of Goto and of an option
    std::string EventName;  // of Trigger
    std::string SelfName;   // the game flag that remembers an option as chosen

    // A short description for logs and test failures.
    std::string ToString() const;
};

}  // namespace FablewrightEngine
