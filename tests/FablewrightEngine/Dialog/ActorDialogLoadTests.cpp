// Tests that dialog scripts load into the right sections and instructions, or fail as they must.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <typeinfo>

#include "FablewrightEngine/Dialog/ActorDialog.h"
#include "FablewrightEngine/Utils/Errors.h"
#include "tests/FablewrightEngine/Dialog/DialogTestText.h"

namespace FablewrightEngine {
namespace {

struct LineCase {
    std::string line;
    std::string expected;  // the one instruction it gives in section "s" at position 1
    // PrintTo makes GoogleTest show the script line when a case fails.
    friend void PrintTo(const LineCase& c, std::ostream* os) { *os << c.line; }
};

class DialogLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(DialogLineTest, GivesInstruction)
{
    const LineCase& c = GetParam();
    // The label comes first because a script must start with one, so the case line becomes
    // instruction 1 of section "s".
    const auto dialog = ActorDialog::Load(":s\n" + c.line + "\n");
    // DescribeDialog writes each ":label" line, then each instruction indented by two spaces,
    // every line ending in a newline.
    EXPECT_EQ(DescribeDialog(*dialog), ":s\n  " + c.expected + "\n") << "line: " << c.line;
}

// Keywords are lower case and need white space before their argument; tabs and mixed runs work,
// spaces around the line are trimmed, and a flag may hold non-ASCII letters. Any line that begins
// with "exit" is an exit, whatever follows, even "exits".
INSTANTIATE_TEST_SUITE_P(
    FlagsJumpsAndExits, DialogLineTest,
    testing::Values(LineCase{"ifnot [TalkedToButler]", "IfNot Flag='TalkedToButler'"},
                    LineCase{"if [TalkedToButler]", "If Flag='TalkedToButler'"},
                    LineCase{"if\t \t[x_1]", "If Flag='x_1'"},
                    LineCase{"   if [x]   ", "If Flag='x'"}, LineCase{"if [für]", "If Flag='für'"},
                    LineCase{"set [Lucius]", "Set Flag='Lucius'"},
                    LineCase{"unset [FoundShed]", "Unset Flag='FoundShed'"},
                    LineCase{"trigger [GiveShedKey]", "Trigger Event='GiveShedKey'"},
                    LineCase{"goto main", "Goto Goto='main'"},
                    LineCase{"goto \t mainlord", "Goto Goto='mainlord'"},
                    LineCase{"exit", "ExitDialog"}, LineCase{"exit now", "ExitDialog"},
                    LineCase{"exits", "ExitDialog"}, LineCase{"exit: bye", "ExitDialog"},
                    LineCase{"exit [x]", "ExitDialog"}));

// A word followed directly by a colon names the speaker; the text after it is trimmed at both ends
// but keeps inner runs of spaces and later colons, and it may be empty. Digits count as a word.
INSTANTIATE_TEST_SUITE_P(
    ActorLines, DialogLineTest,
    testing::Values(LineCase{"butler: Good day sir!",
                             "ActorSays Actor='butler' Lines='Good day sir!'"},
                    LineCase{"maid:Has Lucius:  locked it?  ",
                             "ActorSays Actor='maid' Lines='Has Lucius:  locked it?'"},
                    LineCase{"dog:", "ActorSays Actor='dog' Lines=''"},
                    // A keyword with a colon is a speaker, not a keyword.
                    LineCase{"goto: main", "ActorSays Actor='goto' Lines='main'"},
                    LineCase{"if: [x]", "ActorSays Actor='if' Lines='[x]'"},
                    LineCase{"12: noon", "ActorSays Actor='12' Lines='noon'"}));

// An option is "@", one white-space character and the text, then an optional "->" target and
// either [flag], ![flag] or {once}. Self is "__$_", the label, "_" and the option's 1-based
// position in its section, 1 in every case here. The split giving the shortest text wins, as
// "a->b->c" shows.
INSTANTIATE_TEST_SUITE_P(
    Options, DialogLineTest,
    testing::Values(
        LineCase{"@ I need to go ->exit",
                 "PlayerSay Lines='I need to go' Goto='exit' Self='__$_s_1'"},
        LineCase{"@ Nice doggy! -> grr", "PlayerSay Lines='Nice doggy!' Goto='grr' Self='__$_s_1'"},
        LineCase{"@ Why? ->upstairs [TriedToGoUpstairs]",
                 "PlayerSay Flag='TriedToGoUpstairs' Cond=IfTrue Lines='Why?' Goto='upstairs' "
                 "Self='__$_s_1'"},
        LineCase{"@ Why? ->upstairs ![Tried]",
                 "PlayerSay Flag='Tried' Cond=IfFalse Lines='Why?' Goto='upstairs' "
                 "Self='__$_s_1'"},
        LineCase{"@ Sell? ->selling {once}",
                 "PlayerSay Cond=Once Lines='Sell?' Goto='selling' Self='__$_s_1'"},
        LineCase{"@ Go -> main [F]",
                 "PlayerSay Flag='F' Cond=IfTrue Lines='Go' Goto='main' Self='__$_s_1'"},
        LineCase{"@\tTabbed->x", "PlayerSay Lines='Tabbed' Goto='x' Self='__$_s_1'"},
        LineCase{"@ Just words", "PlayerSay Lines='Just words' Self='__$_s_1'"},
        LineCase{"@ Asked [A]", "PlayerSay Flag='A' Cond=IfTrue Lines='Asked' Self='__$_s_1'"},
        // The shortest text wins, so an exclamation mark before a flag negates it.
        LineCase{"@ Wow![A]", "PlayerSay Flag='A' Cond=IfFalse Lines='Wow' Self='__$_s_1'"},
        // The text needs one character, so the parts it would lose go into it.
        LineCase{"@ ->x", "PlayerSay Lines='->x' Self='__$_s_1'"},
        LineCase{"@ [A]", "PlayerSay Lines='[A]' Self='__$_s_1'"},
        LineCase{"@ {Once}", "PlayerSay Lines='{Once}' Self='__$_s_1'"},
        LineCase{"@ ![A]", "PlayerSay Flag='A' Cond=IfTrue Lines='!' Self='__$_s_1'"},
        // Both kinds of condition, or text after the target: the earlier parts are text.
        LineCase{"@ Hi ->x [A] {once}", "PlayerSay Cond=Once Lines='Hi ->x [A]' Self='__$_s_1'"},
        LineCase{"@ Hi ->x more", "PlayerSay Lines='Hi ->x more' Self='__$_s_1'"},
        // Only one white-space character each side of the arrow.
        LineCase{"@ Hi  ->x", "PlayerSay Lines='Hi ' Goto='x' Self='__$_s_1'"},
        LineCase{"@ Hi ->  x", "PlayerSay Lines='Hi ->  x' Self='__$_s_1'"},
        LineCase{"@  Hi ->x", "PlayerSay Lines=' Hi' Goto='x' Self='__$_s_1'"},
        LineCase{"@ Hi  [A]", "PlayerSay Flag='A' Cond=IfTrue Lines='Hi' Self='__$_s_1'"},
        LineCase{"@ a->b->c", "PlayerSay Lines='a->b' Goto='c' Self='__$_s_1'"},
        LineCase{"@ Ja ->straße [ü]",
                 "PlayerSay Flag='ü' Cond=IfTrue Lines='Ja' Goto='straße' Self='__$_s_1'"}));

// Each case pairs a whole script with its full expected description; name also becomes the
// test-name suffix through the lambda at the end of the suite.
struct ScriptCase {
    std::string name;
    std::string script;
    std::string expected;
    friend void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }
};

class DialogScriptTest : public testing::TestWithParam<ScriptCase> {};

// Labels are the rest of the line, spaces and case included, so ":main", ": main" and ":Main" make
// three sections; an indented label loses only its indentation, and a label with no instructions
// still makes a section.
TEST_P(DialogScriptTest, LoadsSections)
{
    const auto dialog = ActorDialog::Load(GetParam().script);
    EXPECT_EQ(DescribeDialog(*dialog), GetParam().expected);
    // After loading, the cursor sits at the first section in script order, at pointer 0, with no
    // actor attached.
    EXPECT_EQ(dialog->CurrentSection, dialog->SectionOrder.front());
    EXPECT_EQ(dialog->CurrentInstructionPointer, 0);
    EXPECT_EQ(dialog->Actor, nullptr);
}

// Comments and blank lines inside a speech don't end it. Each later indented line loses its
// leading white space and is joined to the speech with one space, even after an empty speech,
// which gives ' Grr'. The indented option under :main is still read as an option.
const std::string butlerScript =
    "# Butler dialogs\n"
    ":firstmeeting\n"
    "ifnot [TalkedToButler]\n"
    "butler: Welcome to Wexley Mansion.\n"
    "  I am Lucius,\n"
    "# a comment inside the speech\n"
    "\n"
    "\tthe butler.\n"
    "@ I am here about the will. ->will\n"
    "set [TalkedToButler]\n"
    "\n"
    ":main\n"
    "   @ Why? ->upstairs [TriedToGoUpstairs]\n"
    "@ Why sell? ->selling {once}\n"
    "@ I need to go ->exit\n"
    ":exit\n"
    "butler: Find me if you need any assistance.\n"
    "exit\n";

// Every instruction counts towards a position, so the first option of firstmeeting, its third
// instruction, ends in _3.
const std::string butlerExpected =
    ":firstmeeting\n"
    "  IfNot Flag='TalkedToButler'\n"
    "  ActorSays Actor='butler' Lines='Welcome to Wexley Mansion. I am Lucius, the butler.'\n"
    "  PlayerSay Lines='I am here about the will.' Goto='will' Self='__$_firstmeeting_3'\n"
    "  Set Flag='TalkedToButler'\n"
    ":main\n"
    "  PlayerSay Flag='TriedToGoUpstairs' Cond=IfTrue Lines='Why?' Goto='upstairs' "
    "Self='__$_main_1'\n"
    "  PlayerSay Cond=Once Lines='Why sell?' Goto='selling' Self='__$_main_2'\n"
    "  PlayerSay Lines='I need to go' Goto='exit' Self='__$_main_3'\n"
    ":exit\n"
    "  ActorSays Actor='butler' Lines='Find me if you need any assistance.'\n"
    "  ExitDialog\n";

// A leading byte-order mark is skipped, and CR, LF and CRLF all end lines in any mix. A byte that
// is not valid UTF-8 becomes the replacement character U+FFFD in text and labels, while comment
// lines are dropped whatever they hold.
INSTANTIATE_TEST_SUITE_P(
    Scripts, DialogScriptTest,
    testing::Values(
        ScriptCase{"Full", butlerScript, butlerExpected},
        ScriptCase{"ByteOrderMark", "\xEF\xBB\xBF" + butlerScript, butlerExpected},
        ScriptCase{"CrLf", "# x\r\n:a\r\nmaid: Hi\r\n  there\r\n\r\nexit\r\n",
                   ":a\n  ActorSays Actor='maid' Lines='Hi there'\n  ExitDialog\n"},
        ScriptCase{"Cr", "# x\r:a\rmaid: Hi\r  there\r\rexit",
                   ":a\n  ActorSays Actor='maid' Lines='Hi there'\n  ExitDialog\n"},
        ScriptCase{"MixedEnds", ":a\n\rmaid: Hi\r\n  there\r\n\n\rexit\r",
                   ":a\n  ActorSays Actor='maid' Lines='Hi there'\n  ExitDialog\n"},
        // The gardener's stored script has a lone 0x92 for an apostrophe.
        ScriptCase{"InvalidByte", ":intro\ngardener: The name\x92s Parker.\n",
                   ":intro\n  ActorSays Actor='gardener' Lines='The name\xEF\xBF\xBDs Parker.'\n"},
        ScriptCase{"InvalidBytesInLabelAndComment", "#\xFF\xFE\n:\xC3\n", ":\xEF\xBF\xBD\n"},
        // Every instruction counts towards an option's position, not only options.
        ScriptCase{"OptionPosition",
                   ":main\nmaid: hi\nset [a]\nif [b]\n@ q ->x {once}\n@ r\n:next\n@ s\n",
                   ":main\n  ActorSays Actor='maid' Lines='hi'\n  Set Flag='a'\n  If Flag='b'\n"
                   "  PlayerSay Cond=Once Lines='q' Goto='x' Self='__$_main_4'\n"
                   "  PlayerSay Lines='r' Self='__$_main_5'\n"
                   ":next\n  PlayerSay Lines='s' Self='__$_next_1'\n"},
        // An indented line that fits a rule is that instruction, not a continuation.
        ScriptCase{"IndentedRuleLines",
                   ":a\nmaid: one\n  goto main\nmaid: two\n  dog: three\nmaid: four\n  exits\n"
                   "maid: five\n  If [x]\n",
                   ":a\n  ActorSays Actor='maid' Lines='one'\n  Goto Goto='main'\n"
                   "  ActorSays Actor='maid' Lines='two'\n  ActorSays Actor='dog' Lines='three'\n"
                   "  ActorSays Actor='maid' Lines='four'\n  ExitDialog\n"
                   "  ActorSays Actor='maid' Lines='five If [x]'\n"},
        ScriptCase{"ContinuesEmptySpeech", ":a\ndog:\n  Grr\n",
                   ":a\n  ActorSays Actor='dog' Lines=' Grr'\n"},
        // Labels are the rest of the line, whatever it holds; empty sections are kept.
        ScriptCase{"Labels", ":main\n: main\n:\n:Main\n  :indented label\n",
                   ":main\n: main\n:\n:Main\n:indented label\n"},
        ScriptCase{"CommentsAnywhere", "  # indented comment first\n:a\n#x\n    #y\nexit\n",
                   ":a\n  ExitDialog\n"},
        // White space and word characters of several bytes (no-break and ideographic spaces,
        // a line separator, accented and astral letters) count as one character each, in
        // every rule, at both ends of a line and at the start of a continuation.
        ScriptCase{"MultiByteSpaceAndWords",
                   ":\xC3\xA9t\xC3\xA9\n"
                   "\xE3\x80\x80ma\xC3\xAF"
                   "d: Bonjour\xC2\xA0\n"
                   "\xE3\x80\x80\xC3\xA7"
                   "a va\xE2\x80\xA8\n"
                   "set\xC2\xA0[caf\xC3\xA9]\n"
                   "goto\xE3\x80\x80\xF0\x9D\x92\x9C\n"
                   "@\xC2\xA0Qu\xC3\xA9?\xC2\xA0->\xC2\xA0"
                   "fin\xE3\x80\x80![dr\xC3\xA2peau]\n"
                   "@\xE2\x80\xA8x\xC2\xA0{once}\n",
                   ":\xC3\xA9t\xC3\xA9\n"
                   "  ActorSays Actor='ma\xC3\xAF"
                   "d' Lines='Bonjour \xC3\xA7"
                   "a va'\n"
                   "  Set Flag='caf\xC3\xA9'\n"
                   "  Goto Goto='\xF0\x9D\x92\x9C'\n"
                   "  PlayerSay Flag='dr\xC3\xA2peau' Cond=IfFalse Lines='Qu\xC3\xA9?' Goto='fin' "
                   "Self='__$_\xC3\xA9t\xC3\xA9_4'\n"
                   "  PlayerSay Cond=Once Lines='x' Self='__$_\xC3\xA9t\xC3\xA9_5'\n"},
        // A replaced byte is no word character: it ends the speaker's word.
        ScriptCase{"InvalidByteEndsWord", ":a\nmaid: hi\n  ma\xFFid: there\n@ go ->x\xFF\n",
                   ":a\n  ActorSays Actor='maid' Lines='hi ma\xEF\xBF\xBDid: there'\n"
                   "  PlayerSay Lines='go ->x\xEF\xBF\xBD' Self='__$_a_2'\n"}),
    [](const testing::TestParamInfo<ScriptCase>& info) { return info.param.name; });

TEST(DialogLoadTest, ReadsAStreamToItsEnd)
{
    // The stream form skips the byte-order mark as well.
    std::istringstream stream("\xEF\xBB\xBF" + butlerScript);
    const auto dialog = ActorDialog::Load(stream);
    EXPECT_EQ(DescribeDialog(*dialog), butlerExpected);
    // Load reads the stream to its end, leaving nothing unread.
    EXPECT_EQ(stream.get(), std::char_traits<char>::eof());
}

struct ErrorCase {
    std::string name;
    std::string script;
    // Compared with typeid, so the thrown class must match exactly; a class merely derived from it
    // would fail.
    const std::type_info* type;
    std::string message;  // empty: any message
    friend void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }
};

class DialogErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(DialogErrorTest, FailsWithMessage)
{
    const ErrorCase& c = GetParam();
    try {
        ActorDialog::Load(c.script);
        FAIL() << "no error";
    } catch (const EngineError& error) {
        EXPECT_EQ(typeid(error), *c.type) << error.what();
        // An empty expected message skips the text check, for cases where only the class matters.
        if (!c.message.empty()) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

// Both pointers refer to type_info objects, which last for the whole program, so the cases can
// keep them.
const std::type_info* const invalid = &typeid(InvalidOperationError);
const std::type_info* const outOfRange = &typeid(ArgumentOutOfRangeError);

// The first line that is neither a comment nor blank must be a label. Labels must be unique,
// compared as their full text, so ": x y" gives a message with two spaces. A continuation needs an
// indented line right after a speech in the same section, and a line matching no rule is
// unexpected. A script with no content throws ArgumentOutOfRangeError.
INSTANTIATE_TEST_SUITE_P(
    Errors, DialogErrorTest,
    testing::Values(
        ErrorCase{"ActorLineFirst", "butler: hi\n:a\n", invalid, "Dialog must start with label!"},
        ErrorCase{"AfterComments", "# c\n\n   # d\ngoto x\n", invalid,
                  "Dialog must start with label!"},
        // Only one leading mark is skipped; a second one is text.
        ErrorCase{"TwoByteOrderMarks", "\xEF\xBB\xBF\xEF\xBB\xBF:a\n", invalid,
                  "Dialog must start with label!"},
        ErrorCase{"DuplicateSection", ":a\nexit\n:b\nexit\n:a\nexit\n", invalid,
                  "Duplicate section a"},
        ErrorCase{"DuplicateEmptySection", ":main\n:main\n", invalid, "Duplicate section main"},
        ErrorCase{"DuplicateLabelWithSpace", ": x y\n: x y\n", invalid, "Duplicate section  x y"},
        ErrorCase{"CapitalKeyword", ":a\nIf [x]\n", invalid, "Unexpected line in dialog"},
        ErrorCase{"IndentedAfterLabel", ":a\n  more words\n", invalid, "Unexpected line in dialog"},
        ErrorCase{"ContinuationNotIndented", ":a\nmaid: hi\nmore words\n", invalid,
                  "Unexpected line in dialog"},
        ErrorCase{"ContinuationAfterOtherInstruction", ":a\nmaid: hi\nexit\n  more\n", invalid,
                  "Unexpected line in dialog"},
        ErrorCase{"ContinuationInNextSection", ":a\nmaid: hi\n:b\n  more\n", invalid,
                  "Unexpected line in dialog"},
        ErrorCase{"OptionWithoutSpace", ":a\n@Hello ->x\n", invalid, "Unexpected line in dialog"},
        ErrorCase{"OptionWithoutText", ":a\n@ \n", invalid, "Unexpected line in dialog"},
        ErrorCase{"KeywordWithoutSpace", ":a\nifnot[x]\n", invalid, "Unexpected line in dialog"},
        ErrorCase{"FlagNotAWord", ":a\nset [a b]\n", invalid, "Unexpected line in dialog"},
        ErrorCase{"GotoTwoWords", ":a\ngoto a b\n", invalid, "Unexpected line in dialog"},
        ErrorCase{"MetaConditionCapital", ":a\n@ Hi ->x {Once}\n", invalid,
                  "Could not parse conditional in dialog!"},
        ErrorCase{"MetaConditionUnknown", ":a\n@ Hi {twice}\n", invalid,
                  "Could not parse conditional in dialog!"},
        ErrorCase{"Empty", "", outOfRange, ""},
        ErrorCase{"OnlyComments", "# butler\n\n  # dialogs\r\n", outOfRange, ""},
        ErrorCase{"OnlyByteOrderMark", "\xEF\xBB\xBF", outOfRange, ""}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

// One or more braces are stripped from each end, and what remains must be exactly "once"; a space,
// an inner brace, trailing text, another case or nothing left all throw with the fixed message.
TEST(DialogConditionalTest, OnlyOnceInBracesIsKnown)
{
    for (const char* text : {"{once}", "once", "{{once}}", "{once", "once}}"}) {
        EXPECT_EQ(ActorDialog::ParseConditional(text), DialogInstructionConditional::Once) << text;
    }
    for (const char* text : {"{Once}", "{twice}", "", "{}", "{ once}", "o{nce}", "{once}x"}) {
        try {
            ActorDialog::ParseConditional(text);
            ADD_FAILURE() << "no error for " << text;
        } catch (const InvalidOperationError& error) {
            EXPECT_STREQ(error.what(), "Could not parse conditional in dialog!");
        }
    }
}

}  // namespace
}  // namespace FablewrightEngine
