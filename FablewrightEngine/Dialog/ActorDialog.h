// An actor's dialog script: its sections of instructions and the cursor a conversation moves.
#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FablewrightEngine/Dialog/DialogInstruction.h"
#include "FablewrightEngine/Utils/OrderedMap.h"

namespace FablewrightEngine {

class Actor;

class ActorDialog {
public:
    // Reads a whole script. A malformed script raises an error and gives no dialog; bytes that
    // are not UTF-8 are read as U+FFFD and are no error.
    static std::unique_ptr<ActorDialog> Load(std::istream& stream);
    static std::unique_ptr<ActorDialog> Load(std::string_view bytes);

    // The condition written in braces after an option: only "once" is known.
    static DialogInstructionConditional ParseConditional(std::string_view text);

    // Cursor to the first instruction of the first section.
    void Restart();
    // The instruction under the cursor.
    const DialogInstruction& CurrentInstruction() const;
    // Cursor to the start of the section; the label is looked up only when the section is used.
    void Goto(const std::string& label);
    // Advances the cursor and tells whether it still points at an instruction.
    bool NextInstruction();
    bool HasInstruction() const;
    // Cursor to the start of the section that follows the current one in the script.
    void NextSection();

    // Whose script this is; set when the dialog is given to its actor.
    FablewrightEngine::Actor* Actor = nullptr;
    std::vector<std::string> SectionOrder;
    OrderedMap<std::string, std::vector<DialogInstruction>> Sections;
    std::string CurrentSection;
    int32_t CurrentInstructionPointer = 0;

private:
    const std::vector<DialogInstruction>& CurrentInstructions() const;
};

}  // namespace FablewrightEngine
