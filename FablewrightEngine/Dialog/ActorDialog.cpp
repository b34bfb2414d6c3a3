// Loading of dialog scripts and the moves of a dialog's cursor.
#include "FablewrightEngine/Dialog/ActorDialog.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>

#include "FablewrightEngine/Dialog/DialogLineRules.h"
#include "FablewrightEngine/Utils/Errors.h"
#include "FablewrightEngine/Utils/StringExtensions.h"

namespace FablewrightEngine {

namespace {

using StringExtensions::IsWhiteSpace;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The first code point of a non-empty line of valid UTF-8.
char32_t FirstCodePoint(std::string_view line)
{
    const auto lead = static_cast<unsigned char>(line.front());
    if (lead < 0x80) return lead;
    return StringExtensions::DecodeUtf8(line.substr(0, lead >= 0xF0   ? 4
                                                       : lead >= 0xE0 ? 3
                                                                      : 2))
        .front();
}

// Splits a text into lines ending at LF, CR or CR LF, without the line ends.
class LineReader {
public:
    explicit LineReader(std::string_view text) : rest_(text) {}

    bool Next(std::string_view& line)
    {
        if (rest_.empty()) return false;
        // memchr finds the next LF quickly; a CR can only end the line before it.
        const void* lf = std::memchr(rest_.data(), '\n', rest_.size());
        std::size_t end =
            lf == nullptr ? rest_.size()
                          : static_cast<std::size_t>(static_cast<const char*>(lf) - rest_.data());
        if (const void* cr = std::memchr(rest_.data(), '\r', end)) {
            end = static_cast<std::size_t>(static_cast<const char*>(cr) - rest_.data());
        }
        line = rest_.substr(0, end);
        std::size_t next = end;
        if (next < rest_.size()) {
            if (rest_[next] == '\r' && next + 1 < rest_.size() && rest_[next + 1] == '\n') {
                ++next;
            }
            ++next;
        }
        rest_.remove_prefix(next);
        return true;
    }

private:
    std::string_view rest_;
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
    // Ill-formed bytes become U+FFFD once here, so the scanners only ever see valid UTF-8; a
    // script of ASCII only, the usual case, needs no copy for that.
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char byte) {
        return static_cast<unsigned char>(byte) < 0x80;
    });
    const std::string sanitized = ascii ? std::string() : StringExtensions::SanitizeUtf8(bytes);
    std::string_view text = ascii ? bytes : std::string_view(sanitized);
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());

    auto dialog = std::make_unique<ActorDialog>();
    std::string label;
    // The section being read is filled here and moved into the map once complete: the map's
    // slots move (and copy, their keys being const) whenever it grows, which should only ever
    // carry empty sections.
    std::vector<DialogInstruction> section;
    bool inSection = false;
    const auto finishSection = [&] {
        if (inSection) *dialog->Sections.Find(label) = std::move(section);
        section = {};
    };

    LineReader reader(text);
    std::string_view line;
    while (reader.Next(line)) {
        const std::string_view trimmed = DialogLineRules::Trim(line);
        if (trimmed.empty() || trimmed.front() == '#') continue;

        if (trimmed.front() == ':') {
            finishSection();
            label = trimmed.substr(1);
            if (dialog->Sections.Contains(label)) {
                throw InvalidOperationError("Duplicate section " + label);
            }
            dialog->SectionOrder.push_back(label);
            dialog->Sections.Set(label, {});
            inSection = true;
            continue;
        }

        if (!inSection) throw InvalidOperationError("Dialog must start with label!");

        DialogInstruction& instruction = section.emplace_back();
        if (DialogLineRules::Read(trimmed, instruction)) {
            if (instruction.Type == DialogInstructionType::PlayerSay) {
                instruction.SelfName = "__$_" + label + '_' + std::to_string(section.size());
            }
            continue;
        }
        section.pop_back();

        // An indented line that fits no rule carries on what the actor was saying.
        const bool afterActorLine =
            !section.empty() && section.back().Type == DialogInstructionType::ActorSays;
        if (afterActorLine && IsWhiteSpace(FirstCodePoint(line))) {
            section.back().Lines += ' ';
            section.back().Lines += trimmed;
            continue;
        }
        throw InvalidOperationError("Unexpected line in dialog");
    }
    finishSection();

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
