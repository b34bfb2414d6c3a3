// Loading of dialog scripts and the moves of a dialog's cursor.
#include "FablewrightEngine/Dialog/ActorDialog.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <limits>

#include "FablewrightEngine/Dialog/DialogLineRules.h"
#include "FablewrightEngine/Utils/Errors.h"
#include "FablewrightEngine/Utils/StringExtensions.h"

namespace FablewrightEngine {

namespace {

using StringExtensions::EncodeUtf8;
using StringExtensions::IsWhiteSpace;

constexpr char32_t ByteOrderMark = 0xFEFF;

// Splits a text into lines ending at LF, CR or CR LF, without the line ends.
class LineReader {
public:
    explicit LineReader(std::u32string_view text) : rest_(text) {}

    bool Next(std::u32string_view& line)
    {
        if (rest_.empty()) return false;
        std::size_t end = 0;
        while (end < rest_.size() && rest_[end] != U'\n' && rest_[end] != U'\r') ++end;
        line = rest_.substr(0, end);
        std::size_t next = end;
        if (next < rest_.size()) {
            if (rest_[next] == U'\r' && next + 1 < rest_.size() && rest_[next + 1] == U'\n') {
                ++next;
            }
            ++next;
        }
        rest_.remove_prefix(next);
        return true;
    }

private:
    std::u32string_view rest_;
};

}  // namespace

std::unique_ptr<ActorDialog> ActorDialog::Load(std::istream& stream)
{
    const std::string bytes{std::istreambuf_iterator<char>(stream),
                            std::istreambuf_iterator<char>()};
    return Load(bytes);
}

std::unique_ptr<ActorDialog> ActorDialog::Load(std::string_view bytes)
{
    const std::u32string decoded = StringExtensions::DecodeUtf8(bytes);
    std::u32string_view text = decoded;
    if (!text.empty() && text.front() == ByteOrderMark) text.remove_prefix(1);

    auto dialog = std::make_unique<ActorDialog>();
    std::string label;
    std::vector<DialogInstruction>* section = nullptr;

    LineReader reader(text);
    std::u32string_view line;
    while (reader.Next(line)) {
        const std::u32string_view trimmed = DialogLineRules::Trim(line);
        if (trimmed.empty() || trimmed.front() == U'#') continue;

        if (trimmed.front() == U':') {
            label = EncodeUtf8(trimmed.substr(1));
            if (dialog->Sections.Contains(label)) {
                throw InvalidOperationError("Duplicate section " + label);
            }
            dialog->SectionOrder.push_back(label);
            section = &dialog->Sections.Set(label, {});
            continue;
        }

        if (section == nullptr) throw InvalidOperationError("Dialog must start with label!");

        if (std::optional<DialogInstruction> instruction = DialogLineRules::Read(trimmed)) {
            if (instruction->Type == DialogInstructionType::PlayerSay) {
                instruction->SelfName = fmt::format("__$_{0}_{1}", label, section->size() + 1);
            }
            section->push_back(std::move(*instruction));
            continue;
        }

        // An indented line that fits no rule carries on what the actor was saying.
        const bool afterActorLine =
            !section->empty() && section->back().Type == DialogInstructionType::ActorSays;
        if (afterActorLine && IsWhiteSpace(line.front())) {
            section->back().Lines += ' ';
            section->back().Lines += EncodeUtf8(trimmed);
            continue;
        }
        throw InvalidOperationError("Unexpected line in dialog");
    }

    if (dialog->SectionOrder.empty()) {
        throw ArgumentOutOfRangeError("Dialog has no section");
    }
    dialog->Restart();
    return dialog;
}

DialogInstructionConditional ActorDialog::ParseConditional(std::string_view text)
{
    const std::size_t begin = text.find_first_not_of("{}");
    const std::size_t end = text.find_last_not_of("{}");
    const std::string_view word =
        begin == std::string_view::npos ? std::string_view() : text.substr(begin, end - begin + 1);
    if (word == "once") return DialogInstructionConditional::Once;
    throw InvalidOperationError("Could not parse conditional in dialog!");
}

void ActorDialog::Restart()
{
    if (SectionOrder.empty()) throw ArgumentOutOfRangeError("Dialog has no section");
    CurrentSection = SectionOrder.front();
    CurrentInstructionPointer = 0;
}

const std::vector<DialogInstruction>& ActorDialog::CurrentInstructions() const
{
    const std::vector<DialogInstruction>* instructions = Sections.Find(CurrentSection);
    if (instructions == nullptr) {
        throw KeyNotFoundError("Dialog has no section " + CurrentSection);
    }
    return *instructions;
}

const DialogInstruction& ActorDialog::CurrentInstruction() const
{
    const std::vector<DialogInstruction>& instructions = CurrentInstructions();
    if (CurrentInstructionPointer < 0 ||
        static_cast<std::size_t>(CurrentInstructionPointer) >= instructions.size()) {
        throw ArgumentOutOfRangeError(fmt::format("Dialog section {0} has no instruction {1}",
                                                  CurrentSection, CurrentInstructionPointer));
    }
    return instructions[static_cast<std::size_t>(CurrentInstructionPointer)];
}

void ActorDialog::Goto(const std::string& label)
{
    CurrentSection = label;
    CurrentInstructionPointer = 0;
}

bool ActorDialog::NextInstruction()
{
    // Past the last possible index the cursor stays put: it is beyond every section anyway.
    if (CurrentInstructionPointer < std::numeric_limits<int32_t>::max()) {
        ++CurrentInstructionPointer;
    }
    return HasInstruction();
}

bool ActorDialog::HasInstruction() const
{
    const std::vector<DialogInstruction>& instructions = CurrentInstructions();
    return CurrentInstructionPointer >= 0 &&
           static_cast<std::size_t>(CurrentInstructionPointer) < instructions.size();
}

void ActorDialog::NextSection()
{
    const auto current = std::find(SectionOrder.begin(), SectionOrder.end(), CurrentSection);
    if (current == SectionOrder.end()) {
        throw KeyNotFoundError("Dialog has no section " + CurrentSection);
    }
    if (std::next(current) == SectionOrder.end()) {
        throw ArgumentOutOfRangeError("Dialog section " + CurrentSection +
                                      " is the last; there is no next section");
    }
    CurrentSection = *std::next(current);
    CurrentInstructionPointer = 0;
}

}  // namespace FablewrightEngine
