// Renders a loaded dialog as text, so tests can compare whole scripts at a glance.
#pragma once

#include <string>

#include "FablewrightEngine/Dialog/ActorDialog.h"

namespace FablewrightEngine {

// One line per instruction, naming only the fields that are set, e.g.
// "PlayerSay Lines='Hi' Goto='main' Self='__$_main_1'".
inline std::string DescribeInstruction(const DialogInstruction& instruction)
{
    static const char* const typeNames[] = {"Unknown",    "If",        "IfNot",     "Set",
                                            "Unset",      "PlayerSay", "ActorSays", "Goto",
                                            "ExitDialog", "Trigger"};
    static const char* const conditionalNames[] = {"NoConditions", "IfTrue", "IfFalse", "Once"};
    std::string text = typeNames[static_cast<int>(instruction.Type)];
    const auto field = [&text](const char* name, const std::string& value) {
        if (!value.empty()) text += std::string(" ") + name + "='" + value + "'";
    };
    field("Flag", instruction.Flag);
    if (instruction.Conditional != DialogInstructionConditional::NoConditions) {
        text += std::string(" Cond=") + conditionalNames[static_cast<int>(instruction.Conditional)];
    }
    field("Actor", instruction.Actor);
    if (instruction.Type == DialogInstructionType::ActorSays ||
        instruction.Type == DialogInstructionType::PlayerSay) {
        text += " Lines='" + instruction.Lines + "'";
    }
    field("Goto", instruction.Goto);
    field("Event", instruction.EventName);
    field("Self", instruction.SelfName);
    return text;
}

// Every section in script order, each as ":label" followed by its instructions.
inline std::string DescribeDialog(const ActorDialog& dialog)
{
    std::string text;
    for (const std::string& label : dialog.SectionOrder) {
        text += ":" + label + "\n";
        for (const DialogInstruction& instruction : dialog.Sections.At(label)) {
            text += "  " + DescribeInstruction(instruction) + "\n";
        }
    }
    return text;
}

}  // namespace FablewrightEngine
