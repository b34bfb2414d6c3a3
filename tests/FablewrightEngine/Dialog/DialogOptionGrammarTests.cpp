// Checks the loader's reading of option lines against the option grammar written as a regex.
#include <gtest/gtest.h>
#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <memory>
#include <random>
#include <string>

#include "FablewrightEngine/Dialog/ActorDialog.h"
#include "FablewrightEngine/Utils/Errors.h"
#include "FablewrightEngine/Utils/StringExtensions.h"
#include "tests/FablewrightEngine/Dialog/DialogTestText.h"

namespace FablewrightEngine {
namespace {

// "@", one white-space character, the shortest text, then the optional white space, target,
// white space and condition, to the end of the line. Only the test's own lines go through it.
constexpr char optionPattern[] =
    "@[\\p{White_Space}](.+?)[\\p{White_Space}]?"
    "(->[\\p{White_Space}]?[\\p{L}\\p{Nd}\\p{Mn}\\p{Pc}]+)?[\\p{White_Space}]?"
    "(!?\\[[\\p{L}\\p{Nd}\\p{Mn}\\p{Pc}]+\\]|\\{[\\p{L}\\p{Nd}\\p{Mn}\\p{Pc}]+\\})?";

// Converts an ICU string to UTF-8; toUTF8String appends to the empty string, so the result holds
// exactly the converted text.
std::string Utf8(const icu::UnicodeString& text)
{
    std::string out;
    text.toUTF8String(out);
    return out;
}

// What the regex predicts for one line: IsOption when the whole line matches, BadCondition when a
// matched brace condition is anything but exactly "{once}" (for example "{Once}"), and the
// instruction the loader should build.
struct Expected {
    bool IsOption = false;
    bool BadCondition = false;
    DialogInstruction Instruction;
};

// matches() must consume the whole line, so the lazy text in group 1 is the shortest that lets the
// optional target and condition reach the end. ICU calls made after an error do nothing, so the
// single status check at the end covers every call.
Expected ReadWithPattern(icu::RegexPattern& pattern, const std::string& line)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(line);
    std::unique_ptr<icu::RegexMatcher> matcher(pattern.matcher(text, status));
    Expected expected;
    if (!matcher->matches(status)) return expected;
    expected.IsOption = true;
    DialogInstruction& instruction = expected.Instruction;
    instruction.Type = DialogInstructionType::PlayerSay;
    instruction.Lines = Utf8(matcher->group(1, status));
    // start() gives a negative position when the target group took no part in the match; otherwise
    // substr(2) drops "->" and Trim drops the optional white space after it.
    if (matcher->start(2, status) >= 0) {
        instruction.Goto = StringExtensions::Trim(Utf8(matcher->group(2, status)).substr(2));
    }
    const std::string condition = Utf8(matcher->group(3, status));
    if (condition.starts_with("{")) {
        expected.BadCondition = condition != "{once}";
        instruction.Conditional = DialogInstructionConditional::Once;
    } else if (condition.starts_with("!")) {
        instruction.Conditional = DialogInstructionConditional::IfFalse;
        // Strips "![" and "]": "![ab]" has size 5, so substr(2, 2) gives "ab"; the plain "[ab]"
        // case below uses substr(1, 2).
        instruction.Flag = condition.substr(2, condition.size() - 3);
    } else if (!condition.empty()) {
        instruction.Conditional = DialogInstructionConditional::IfTrue;
        instruction.Flag = condition.substr(1, condition.size() - 2);
    }
    // The line is loaded as the only instruction of section "s", so every option gets the self
    // name for section s, position 1.
    instruction.SelfName = "__$_s_1";
    EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    return expected;
}

TEST(DialogOptionGrammarTest, RandomOptionLinesReadAsTheGrammarSays)
{
    UErrorCode status = U_ZERO_ERROR;
    // DOTALL lets "." match line separators such as U+2028, which is one of the pieces and also
    // counts as White_Space.
    std::unique_ptr<icu::RegexPattern> pattern(icu::RegexPattern::compile(
        icu::UnicodeString::fromUTF8(optionPattern), UREGEX_DOTALL, status));
    ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);

    const std::vector<std::string> pieces{" ",           "\t",   "\xE2\x80\xA8",
                                          "a",           "b",    "_",
                                          "\xC3\xA9",    "->",   "-",
                                          ">",           "[",    "]",
                                          "!",           "{",    "}",
                                          "once",        "Once", "?",
                                          "\xEF\xBF\xBD"};
    std::mt19937 random(77);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(1, 10);
    int options = 0;
    for (int round = 0; round < 30000; ++round) {
        // Every third line has no space after "@", so the required white-space character after it
        // comes only from the pieces.
        std::string line = round % 3 == 0 ? "@" : "@ ";
        for (int i = length(random); i > 0; --i) line += pieces[pick(random)];
        line = StringExtensions::Trim(line);
        const Expected expected = ReadWithPattern(*pattern, line);
        try {
            // The ":s" header makes the line the sole instruction of section "s", matching the
            // self name the pattern reading assigns.
            const auto dialog = ActorDialog::Load(":s\n" + line);
            const std::vector<DialogInstruction>& section = dialog->Sections.At("s");
            // Acceptance by the loader must coincide with a match that has a valid condition.
            ASSERT_TRUE(expected.IsOption && !expected.BadCondition) << line;
            ASSERT_EQ(section.size(), 1u) << line;
            // Comparing rendered text shows which field differs in the failure message.
            EXPECT_EQ(DescribeInstruction(section[0]), DescribeInstruction(expected.Instruction))
                << line;
            ++options;
        } catch (const InvalidOperationError& error) {
            const std::string message = error.what();
            // A matched line with a bad brace condition must fail for its conditional; any other
            // rejection must be one the pattern also rejects.
            if (expected.BadCondition) {
                EXPECT_EQ(message, "Could not parse conditional in dialog!") << line;
            } else {
                EXPECT_FALSE(expected.IsOption) << line << ": " << message;
                EXPECT_EQ(message, "Unexpected line in dialog") << line;
            }
        }
    }
    // The lines must reach options, or the comparison proves nothing.
    EXPECT_GT(options, 10000);
}

}  // namespace
}  // namespace FablewrightEngine
