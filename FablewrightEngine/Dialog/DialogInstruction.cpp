// Diagnostic texts of dialog instructions.
#include "FablewrightEngine/Dialog/DialogInstruction.h"

#include <fmt/format.h>

namespace FablewrightEngine {

namespace {

// The switch lists every enumerator and has no default, so only a value cast from outside the
// enumeration reaches the number below.
std::string ConditionalName(DialogInstructionConditional conditional)
{
    switch (conditional) {
        case DialogInstructionConditional::NoConditions:
            return "NoConditions";
        case DialogInstructionConditional::IfTrue:
            return "IfTrue";
        case DialogInstructionConditional::IfFalse:
            return "IfFalse";
        case DialogInstructionConditional::Once:
            return "Once";
    }
    // A value outside the enumeration still gets a readable name.
    return std::to_string(static_cast<int32_t>(conditional));
}

}  // namespace

// Each case shows only the fields its kind uses; Unknown and any value outside the enumeration end
// in the text below.
std::string DialogInstruction::ToString() const
{
    switch (Type) {
        case DialogInstructionType::If:
            return "If " + Flag;
        case DialogInstructionType::IfNot:
            return "If NOT " + Flag;
        case DialogInstructionType::Set:
            return "Set " + Flag;
        case DialogInstructionType::Unset:
            return "Unset " + Flag;
        case DialogInstructionType::PlayerSay:
            // The doubled braces are literal: target "shop", flag "met" and Once give "Player
            // talks ->shop [met] {Once}", and an option with no flag shows "[]".
            return fmt::format("Player talks ->{0} [{1}] {{{2}}}", Goto, Flag,
                               ConditionalName(Conditional));
        // Names the speaker word only; the spoken Lines are left out.
        case DialogInstructionType::ActorSays:
            return "Actor " + Actor + " talks";
        case DialogInstructionType::Goto:
            return "Goto " + Goto;
        case DialogInstructionType::ExitDialog:
            return "Exit dialog";
        case DialogInstructionType::Trigger:
            return "Trigger event " + EventName + " on actor";
        case DialogInstructionType::Unknown:
            break;
    }
    return "Unknown Instruction";
}

}  // namespace FablewrightEngine
