// The rules that turn one trimmed line of a dialog script into an instruction.
#pragma once

#include <string_view>

#include "FablewrightEngine/Dialog/DialogInstruction.h"

namespace FablewrightEngine {

// Every rule is a hand-written scanner over the line's code points, linear in its length, so a
// hostile script can never make the loader backtrack or recurse. Lines are valid UTF-8 (the
// loader replaces ill-formed bytes first), and the texts the rules give are slices of them.
class DialogLineRules {
public:
    // The line without white space at either end.
    static std::string_view Trim(std::string_view line);

    // Fills the fresh instruction by the first rule the trimmed line fits, tried in a fixed
    // order, and tells whether one fitted; a rule that does not fit leaves it untouched. An
    // option's SelfName is left to the caller, which knows the section. A meta condition other
    // than "once" raises an error.
    static bool Read(std::string_view trimmedLine, DialogInstruction& instruction);
};

}  // namespace FablewrightEngine
