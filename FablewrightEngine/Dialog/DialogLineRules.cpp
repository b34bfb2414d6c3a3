// Hand-written scanners for the instruction lines of dialog scripts.
#include "FablewrightEngine/Dialog/DialogLineRules.h"

#include <array>
#include <cstddef>
#include <string>

#include "FablewrightEngine/Dialog/ActorDialog.h"
#include "FablewrightEngine/Utils/StringExtensions.h"

namespace FablewrightEngine {

namespace {

using Text = std::string_view;

// The loader hands over valid UTF-8 only, so a code point's length follows from its first
// byte, and an ASCII byte never sits inside a longer sequence: comparing single bytes with
// ASCII characters is comparing code points.
struct CodePoint {
    char32_t Value;
    std::size_t Length;
};

CodePoint At(Text text, std::size_t pos)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    char32_t value = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        value = (value << 6) | (static_cast<unsigned char>(text[pos + k]) & 0x3F);
    }
    return {value, length};
}

// The code point that ends at end (end > 0).
CodePoint Before(Text text, std::size_t end)
{
    std::size_t start = end - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    return At(text, start);
}

bool IsWhiteSpace(CodePoint c) { return StringExtensions::IsWhiteSpace(c.Value); }
bool IsWordChar(CodePoint c) { return StringExtensions::IsWordChar(c.Value); }

std::size_t SkipWhiteSpace(Text text, std::size_t pos)
{
    while (pos < text.size()) {
        const CodePoint c = At(text, pos);
        if (!IsWhiteSpace(c)) break;
        pos += c.Length;
    }
    return pos;
}

std::size_t SkipWord(Text text, std::size_t pos)
{
    while (pos < text.size()) {
        const CodePoint c = At(text, pos);
        if (!IsWordChar(c)) break;
        pos += c.Length;
    }
    return pos;
}

// Start of the run of word characters that ends at end (end itself when there is none).
std::size_t WordStartBefore(Text text, std::size_t end)
{
    while (end > 0) {
        const CodePoint c = Before(text, end);
        if (!IsWordChar(c)) break;
        end -= c.Length;
    }
    return end;
}

// keyword, white space, "[", a word, "]", then only white space: gives the word.
std::optional<Text> BracketedWordAfter(Text line, Text keyword)
{
    if (!line.starts_with(keyword)) return std::nullopt;
    const std::size_t open = SkipWhiteSpace(line, keyword.size());
    if (open == keyword.size() || open >= line.size() || line[open] != '[') return std::nullopt;
    const std::size_t wordEnd = SkipWord(line, open + 1);
    if (wordEnd == open + 1 || wordEnd >= line.size() || line[wordEnd] != ']') {
        return std::nullopt;
    }
    if (SkipWhiteSpace(line, wordEnd + 1) != line.size()) return std::nullopt;
    return line.substr(open + 1, wordEnd - open - 1);
}

bool FlagInstruction(Text line, Text keyword, DialogInstructionType type,
                     DialogInstruction& instruction)
{
    const std::optional<Text> word = BracketedWordAfter(line, keyword);
    if (!word) return false;
    instruction.Type = type;
    (type == DialogInstructionType::Trigger ? instruction.EventName : instruction.Flag) =
        std::string(*word);
    return true;
}

bool ReadIfNot(Text line, DialogInstruction& instruction)
{
    return FlagInstruction(line, "ifnot", DialogInstructionType::IfNot, instruction);
}

bool ReadIf(Text line, DialogInstruction& instruction)
{
    return FlagInstruction(line, "if", DialogInstructionType::If, instruction);
}

bool ReadSet(Text line, DialogInstruction& instruction)
{
    return FlagInstruction(line, "set", DialogInstructionType::Set, instruction);
}

bool ReadUnset(Text line, DialogInstruction& instruction)
{
    return FlagInstruction(line, "unset", DialogInstructionType::Unset, instruction);
}

bool ReadTrigger(Text line, DialogInstruction& instruction)
{
    return FlagInstruction(line, "trigger", DialogInstructionType::Trigger, instruction);
}

// "goto", white space, a word, then only white space.
bool ReadGoto(Text line, DialogInstruction& instruction)
{
    constexpr Text keyword = "goto";
    if (!line.starts_with(keyword)) return false;
    const std::size_t wordStart = SkipWhiteSpace(line, keyword.size());
    if (wordStart == keyword.size()) return false;
    const std::size_t wordEnd = SkipWord(line, wordStart);
    if (wordEnd == wordStart || SkipWhiteSpace(line, wordEnd) != line.size()) return false;
    instruction.Type = DialogInstructionType::Goto;
    instruction.Goto = std::string(line.substr(wordStart, wordEnd - wordStart));
    return true;
}

// Anything that begins with "exit": "exit now", "exits" and "exit: bye" alike.
bool ReadExit(Text line, DialogInstruction& instruction)
{
    if (!line.starts_with("exit")) return false;
    instruction.Type = DialogInstructionType::ExitDialog;
    return true;
}

// A word directly followed by a colon: the speaker, then what is said.
bool ReadActorSays(Text line, DialogInstruction& instruction)
{
    const std::size_t wordEnd = SkipWord(line, 0);
    if (wordEnd == 0 || wordEnd >= line.size() || line[wordEnd] != ':') return false;
    instruction.Type = DialogInstructionType::ActorSays;
    instruction.Actor = std::string(line.substr(0, wordEnd));
    instruction.Lines = std::string(DialogLineRules::Trim(line.substr(wordEnd + 1)));
    return true;
}

// Option lines. After "@" and one white-space character comes the text, then optionally one
// white-space character, a target ("->", optionally one white-space character, a word),
// one white-space character and a condition ("[flag]", "![flag]" or "{word}"). The text is the
// shortest that lets the rest fit. The optional parts are recognised from the end of the line,
// where each has at most two forms, so every way the rest can fit is tried in constant time
// and the one leaving the shortest non-empty text wins.

enum class ConditionKind { None, Flag, NotFlag, Meta };

struct OptionCondition {
    std::size_t Start;
    ConditionKind Kind;
    Text Word;
};

struct OptionTarget {
    std::size_t Start;
    Text Word;  // empty: no target
};

// The conditions that can end the body, "none" included; at most three.
std::size_t ConditionsAtEnd(Text body, std::array<OptionCondition, 3>& found)
{
    const std::size_t n = body.size();
    std::size_t count = 0;
    found[count++] = {n, ConditionKind::None, {}};
    if (n == 0) return count;
    const char close = body[n - 1];
    if (close != ']' && close != '}') return count;
    const std::size_t wordStart = WordStartBefore(body, n - 1);
    if (wordStart == n - 1 || wordStart == 0) return count;
    const Text word = body.substr(wordStart, n - 1 - wordStart);
    const std::size_t open = wordStart - 1;
    if (close == '}') {
        if (body[open] == '{') found[count++] = {open, ConditionKind::Meta, word};
        return count;
    }
    if (body[open] != '[') return count;
    found[count++] = {open, ConditionKind::Flag, word};
    if (open > 0 && body[open - 1] == '!') {
        found[count++] = {open - 1, ConditionKind::NotFlag, word};
    }
    return count;
}

// A target whose word ends at end, if there is one.
std::optional<OptionTarget> TargetEndingAt(Text body, std::size_t end)
{
    const std::size_t wordStart = WordStartBefore(body, end);
    if (wordStart == end) return std::nullopt;
    std::size_t arrowEnd = wordStart;
    if (arrowEnd > 0) {
        const CodePoint c = Before(body, arrowEnd);
        if (IsWhiteSpace(c)) arrowEnd -= c.Length;
    }
    if (arrowEnd < 2 || body[arrowEnd - 2] != '-' || body[arrowEnd - 1] != '>') {
        return std::nullopt;
    }
    return OptionTarget{arrowEnd - 2, body.substr(wordStart, end - wordStart)};
}

// Steps back over one optional white-space character; gives false when the form needs one
// and there is none.
bool BeforeOptionalSpace(Text body, std::size_t& pos, bool take)
{
    if (!take) return true;
    if (pos == 0) return false;
    const CodePoint c = Before(body, pos);
    if (!IsWhiteSpace(c)) return false;
    pos -= c.Length;
    return true;
}

bool ReadOption(Text line, DialogInstruction& instruction)
{
    if (line.size() < 2 || line[0] != '@') return false;
    const CodePoint space = At(line, 1);
    if (!IsWhiteSpace(space) || line.size() == 1 + space.Length) return false;
    const Text body = line.substr(1 + space.Length);

    std::array<OptionCondition, 3> conditions{};
    const std::size_t conditionCount = ConditionsAtEnd(body, conditions);

    // Without a better fit the whole body is the text.
    std::size_t bestText = body.size();
    OptionTarget bestTarget{body.size(), {}};
    OptionCondition bestCondition{body.size(), ConditionKind::None, {}};
    for (std::size_t c = 0; c < conditionCount; ++c) {
        for (const bool spaceBeforeCondition : {false, true}) {
            std::size_t targetEnd = conditions[c].Start;
            if (!BeforeOptionalSpace(body, targetEnd, spaceBeforeCondition)) continue;
            std::array<OptionTarget, 2> targets{OptionTarget{targetEnd, {}}};
            std::size_t targetCount = 1;
            if (std::optional<OptionTarget> target = TargetEndingAt(body, targetEnd)) {
                targets[targetCount++] = *target;
            }
            for (std::size_t t = 0; t < targetCount; ++t) {
                for (const bool spaceBeforeTarget : {false, true}) {
                    std::size_t textEnd = targets[t].Start;
                    if (!BeforeOptionalSpace(body, textEnd, spaceBeforeTarget)) continue;
                    if (textEnd == 0 || textEnd >= bestText) continue;
                    bestText = textEnd;
                    bestTarget = targets[t];
                    bestCondition = conditions[c];
                }
            }
        }
    }

    instruction.Type = DialogInstructionType::PlayerSay;
    instruction.Lines = std::string(body.substr(0, bestText));
    instruction.Goto = std::string(bestTarget.Word);
    switch (bestCondition.Kind) {
        case ConditionKind::None:
            break;
        case ConditionKind::Flag:
            instruction.Conditional = DialogInstructionConditional::IfTrue;
            instruction.Flag = std::string(bestCondition.Word);
            break;
        case ConditionKind::NotFlag:
            instruction.Conditional = DialogInstructionConditional::IfFalse;
            instruction.Flag = std::string(bestCondition.Word);
            break;
        case ConditionKind::Meta:
            instruction.Conditional =
                ActorDialog::ParseConditional(body.substr(bestCondition.Start));
            break;
    }
    return true;
}

using Rule = bool (*)(Text, DialogInstruction&);

// Read top to bottom; the first rule that fits wins.
constexpr std::array<Rule, 9> Rules{
    ReadIfNot, ReadIf,      ReadGoto,      ReadExit,   ReadSet,
    ReadUnset, ReadTrigger, ReadActorSays, ReadOption,
};

}  // namespace

std::string_view DialogLineRules::Trim(std::string_view line)
{
    const std::size_t begin = SkipWhiteSpace(line, 0);
    std::size_t end = line.size();
    while (end > begin) {
        const CodePoint c = Before(line, end);
        if (!IsWhiteSpace(c)) break;
        end -= c.Length;
    }
    return line.substr(begin, end - begin);
}

bool DialogLineRules::Read(std::string_view trimmedLine, DialogInstruction& instruction)
{
    for (const Rule rule : Rules) {
        if (rule(trimmedLine, instruction)) return true;
    }
    return false;
}

}  // namespace FablewrightEngine
