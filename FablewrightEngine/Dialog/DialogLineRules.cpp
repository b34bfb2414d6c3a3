// Hand-written scanners for the instruction lines of dialog scripts.
#include "FablewrightEngine/Dialog/DialogLineRules.h"

#include <array>
#include <cstddef>

#include "FablewrightEngine/Dialog/ActorDialog.h"
#include "FablewrightEngine/Utils/StringExtensions.h"

namespace FablewrightEngine {

namespace {

using Text = std::u32string_view;
using StringExtensions::EncodeUtf8;
using StringExtensions::IsWhiteSpace;
using StringExtensions::IsWordChar;

bool StartsWith(Text text, Text prefix) { return text.substr(0, prefix.size()) == prefix; }

std::size_t SkipWhiteSpace(Text text, std::size_t pos)
{
    while (pos < text.size() && IsWhiteSpace(text[pos])) ++pos;
    return pos;
}

std::size_t SkipWord(Text text, std::size_t pos)
{
    while (pos < text.size() && IsWordChar(text[pos])) ++pos;
    return pos;
}

// Start of the run of word characters that ends at end (end itself when there is none).
std::size_t WordStartBefore(Text text, std::size_t end)
{
    while (end > 0 && IsWordChar(text[end - 1])) --end;
    return end;
}

// keyword, white space, "[", a word, "]", then only white space: gives the word.
std::optional<Text> BracketedWordAfter(Text line, Text keyword)
{
    if (!StartsWith(line, keyword)) return std::nullopt;
    const std::size_t open = SkipWhiteSpace(line, keyword.size());
    if (open == keyword.size() || open >= line.size() || line[open] != U'[') return std::nullopt;
    const std::size_t wordEnd = SkipWord(line, open + 1);
    if (wordEnd == open + 1 || wordEnd >= line.size() || line[wordEnd] != U']') {
        return std::nullopt;
    }
    if (SkipWhiteSpace(line, wordEnd + 1) != line.size()) return std::nullopt;
    return line.substr(open + 1, wordEnd - open - 1);
}

std::optional<DialogInstruction> FlagInstruction(Text line, Text keyword,
                                                 DialogInstructionType type)
{
    const std::optional<Text> word = BracketedWordAfter(line, keyword);
    if (!word) return std::nullopt;
    DialogInstruction instruction;
    instruction.Type = type;
    (type == DialogInstructionType::Trigger ? instruction.EventName : instruction.Flag) =
        EncodeUtf8(*word);
    return instruction;
}

std::optional<DialogInstruction> ReadIfNot(Text line)
{
    return FlagInstruction(line, U"ifnot", DialogInstructionType::IfNot);
}

std::optional<DialogInstruction> ReadIf(Text line)
{
    return FlagInstruction(line, U"if", DialogInstructionType::If);
}

std::optional<DialogInstruction> ReadSet(Text line)
{
    return FlagInstruction(line, U"set", DialogInstructionType::Set);
}

std::optional<DialogInstruction> ReadUnset(Text line)
{
    return FlagInstruction(line, U"unset", DialogInstructionType::Unset);
}

std::optional<DialogInstruction> ReadTrigger(Text line)
{
    return FlagInstruction(line, U"trigger", DialogInstructionType::Trigger);
}

// "goto", white space, a word, then only white space.
std::optional<DialogInstruction> ReadGoto(Text line)
{
    constexpr Text keyword = U"goto";
    if (!StartsWith(line, keyword)) return std::nullopt;
    const std::size_t wordStart = SkipWhiteSpace(line, keyword.size());
    if (wordStart == keyword.size()) return std::nullopt;
    const std::size_t wordEnd = SkipWord(line, wordStart);
    if (wordEnd == wordStart || SkipWhiteSpace(line, wordEnd) != line.size()) return std::nullopt;
    DialogInstruction instruction;
    instruction.Type = DialogInstructionType::Goto;
    instruction.Goto = EncodeUtf8(line.substr(wordStart, wordEnd - wordStart));
    return instruction;
}

// Anything that begins with "exit": "exit now", "exits" and "exit: bye" alike.
std::optional<DialogInstruction> ReadExit(Text line)
{
    if (!StartsWith(line, U"exit")) return std::nullopt;
    DialogInstruction instruction;
    instruction.Type = DialogInstructionType::ExitDialog;
    return instruction;
}

// A word directly followed by a colon: the speaker, then what is said.
std::optional<DialogInstruction> ReadActorSays(Text line)
{
    const std::size_t wordEnd = SkipWord(line, 0);
    if (wordEnd == 0 || wordEnd >= line.size() || line[wordEnd] != U':') return std::nullopt;
    DialogInstruction instruction;
    instruction.Type = DialogInstructionType::ActorSays;
    instruction.Actor = EncodeUtf8(line.substr(0, wordEnd));
    instruction.Lines = EncodeUtf8(DialogLineRules::Trim(line.substr(wordEnd + 1)));
    return instruction;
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
    const char32_t close = body[n - 1];
    if (close != U']' && close != U'}') return count;
    const std::size_t wordStart = WordStartBefore(body, n - 1);
    if (wordStart == n - 1 || wordStart == 0) return count;
    const Text word = body.substr(wordStart, n - 1 - wordStart);
    const std::size_t open = wordStart - 1;
    if (close == U'}') {
        if (body[open] == U'{') found[count++] = {open, ConditionKind::Meta, word};
        return count;
    }
    if (body[open] != U'[') return count;
    found[count++] = {open, ConditionKind::Flag, word};
    if (open > 0 && body[open - 1] == U'!') {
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
    if (arrowEnd > 0 && IsWhiteSpace(body[arrowEnd - 1])) --arrowEnd;
    if (arrowEnd < 2 || body[arrowEnd - 2] != U'-' || body[arrowEnd - 1] != U'>') {
        return std::nullopt;
    }
    return OptionTarget{arrowEnd - 2, body.substr(wordStart, end - wordStart)};
}

// Steps back over one optional white-space character; gives false when the form needs one
// and there is none.
bool BeforeOptionalSpace(Text body, std::size_t& pos, bool take)
{
    if (!take) return true;
    if (pos == 0 || !IsWhiteSpace(body[pos - 1])) return false;
    --pos;
    return true;
}

std::optional<DialogInstruction> ReadOption(Text line)
{
    if (line.size() < 3 || line[0] != U'@' || !IsWhiteSpace(line[1])) return std::nullopt;
    const Text body = line.substr(2);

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

    DialogInstruction instruction;
    instruction.Type = DialogInstructionType::PlayerSay;
    instruction.Lines = EncodeUtf8(body.substr(0, bestText));
    instruction.Goto = EncodeUtf8(bestTarget.Word);
    switch (bestCondition.Kind) {
        case ConditionKind::None:
            break;
        case ConditionKind::Flag:
            instruction.Conditional = DialogInstructionConditional::IfTrue;
            instruction.Flag = EncodeUtf8(bestCondition.Word);
            break;
        case ConditionKind::NotFlag:
            instruction.Conditional = DialogInstructionConditional::IfFalse;
            instruction.Flag = EncodeUtf8(bestCondition.Word);
            break;
        case ConditionKind::Meta:
            instruction.Conditional =
                ActorDialog::ParseConditional(EncodeUtf8(body.substr(bestCondition.Start)));
            break;
    }
    return instruction;
}

using Rule = std::optional<DialogInstruction> (*)(Text);

// Read top to bottom; the first rule that fits wins.
constexpr std::array<Rule, 9> Rules{
    ReadIfNot, ReadIf,      ReadGoto,      ReadExit,   ReadSet,
    ReadUnset, ReadTrigger, ReadActorSays, ReadOption,
};

}  // namespace

std::u32string_view DialogLineRules::Trim(std::u32string_view line)
{
    std::size_t begin = 0;
    std::size_t end = line.size();
    while (begin < end && IsWhiteSpace(line[begin])) ++begin;
    while (end > begin && IsWhiteSpace(line[end - 1])) --end;
    return line.substr(begin, end - begin);
}

std::optional<DialogInstruction> DialogLineRules::Read(std::u32string_view trimmedLine)
{
    for (const Rule rule : Rules) {
        if (std::optional<DialogInstruction> instruction = rule(trimmedLine)) return instruction;
    }
    return std::nullopt;
}

}  // namespace FablewrightEngine
