// The rules that turn one trimmed line of a dialog script into an instruction.
#pragma once

#include <optional>
#include <string_view>

#include "FablewrightEngine/Dialog/DialogInstruction.h"

namespace FablewrightEngine {

// Every rule is a hand-written scanner over code points, linear in the length of the line, so a
// hostile script can never make the loader backtrack or recurse.
class DialogLineRules {
public:
    // The line without white space at either end.
    static std::u32string_view Trim(std::u32string_view line);

    // The instruction of the first rule the trimmed line fits, tried in a fixed order; none when
    // no rule fits. An option's SelfName is left to the caller, which knows the section.
    // A meta condition other than "once" raises an error.
    static std::optional<DialogInstruction> Read(std::u32string_view trimmedLine);
};

}  // namespace FablewrightEngine
