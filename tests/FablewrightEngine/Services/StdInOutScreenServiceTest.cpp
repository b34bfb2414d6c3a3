// Tests of the markup renderer, the prompts and the input reads on the in-memory terminal.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "FablewrightEngine/Services/InMemoryTerminal.h"
#include "FablewrightEngine/Services/StdInOutScreenService.h"

namespace FablewrightEngine {
namespace {

// The blanking after a pause returns to the row start and writes spaces over "--more--". It then
// returns again, so the next row starts at column 0.
const std::string blank = "\r            \r";

// One rendering case: the in-memory terminal's width and height, the markup text, and the exact
// output of one WriteLine.
struct RenderCase {
    const char* name;
    int32_t width;
    int32_t height;
    std::string text;
    // Rows as written; "<colour>" marks a change of colour. The key pressed at a pause is "x" and
    // is not echoed, so the blanking that follows "--more--" clears the very row it is on.
    std::string expected;
};

// Worked wrap case: at width 20, "aaaa bbbb cccc " has written 15 characters, so "dddd" gives 4 +
// 0 + 15 + 1 = 20. That reaches 20 and ends the row, while at width 21 the word fits. A
// nine-letter word at width 10 gives 9 + 1 = 10 even on an empty row, hence the leading empty row.
const RenderCase renderCases[] = {
    {"empty text is one empty row", 80, 24, "", "\n"},
    {"words keep one space after each", 80, 24, "Hello world", "Hello world \n"},
    {"source lines are trimmed and reflowed", 80, 24, "  The hall\n\t  is   dark.  \t",
     "The hall is dark. \n"},
    {"CR and CR LF end lines too", 80, 24, "a\r\nb\rc", "a b c \n"},
    {"a tab inside a line stays in its word", 80, 24, "a\tb c", "a\tb c \n"},

    {"empty line is a paragraph break", 80, 24, "one\n\ntwo", "one \n\ntwo \n"},
    {"several empty lines give one empty row", 80, 24, "one\n\n\n  \ntwo", "one \n\ntwo \n"},
    {"empty lines at the start add nothing", 80, 24, "\n\nword", "word \n"},
    {"a trailing line end is a paragraph break", 80, 24, "word\n", "word \n\n"},

    {"dollar line breaks the row", 80, 24, "one\n$\ntwo", "one \ntwo \n"},
    {"dollar line with nothing pending does nothing", 80, 24, "$\nword", "word \n"},
    {"two dollar lines give one break", 80, 24, "one\n$\n$\ntwo", "one \ntwo \n"},
    {"dollar after a paragraph break does nothing", 80, 24, "one\n\n$\ntwo", "one \n\ntwo \n"},
    {"dollar only alone on its line", 80, 24, "costs $5\n $ ", "costs $5 \n"},

    {"heading is trimmed, white, not wrapped, tags literal", 10, 24,
     "#   The {red}Great{} Hall  \n\nText", "<white>The {red}Great{} Hall\n<grey>Text \n"},
    {"heading resets a colour left on", 80, 24, "{red}alert\n\n# Hall\nmore",
     "<red>alert \n\n<white>Hall\n<grey>more \n"},
    {"heading ends the row of pending words first", 80, 24, "word\n#Hall\nmore",
     "word \n<white>Hall\n<grey>more \n"},

    {"tag switches the colour for everything after it", 80, 24, "{yellow}help{cyan} me",
     "<yellow>help <cyan>me \n"},
    {"closing tag returns to grey", 80, 24,
     "Specify a save game name after the word {yellow}save{} - For example, {yellow}save "
     "mygame{}",
     "Specify a save game name after the word <yellow>save <grey>- For example, <yellow>save "
     "mygame <grey>\n"},
    {"colour spans words", 80, 24, "the {white}Lord Wexley.{} estate",
     "the <white>Lord Wexley. <grey>estate \n"},
    {"period before the tag belongs to the word", 80, 24, "{green}Done.{}",
     "<green>Done. <grey>\n"},
    {"suffix after the tag takes the new colour", 80, 24, "{yellow}x{}. y",
     "<yellow>x<grey>. y \n"},
    {"comma and bang are suffixes", 80, 24, "{red}a{}, {blue}b{white}!",
     "<red>a<grey>, <blue>b<white>! \n"},
    {"empty tag before a word is grey", 80, 24, "{red}a {}b", "<red>a <grey>b \n"},

    {"tag standing alone is literal", 80, 24, "{red} alone", "{red} alone \n"},
    {"upper-case colour name is literal", 80, 24, "{RED}loud", "{RED}loud \n"},
    {"unknown colour name is literal", 80, 24, "{purple}x", "{purple}x \n"},
    {"question mark after the tag is literal", 80, 24, "{red}what{}?", "{red}what{}? \n"},
    {"two suffix characters are literal", 80, 24, "{red}x{}..", "{red}x{}.. \n"},
    {"tag inside a word is literal", 80, 24, "a{red}b", "a{red}b \n"},
    {"two leading tags are literal", 80, 24, "{red}{blue}x", "{red}{blue}x \n"},
    {"tab in a tagged word is literal", 80, 24, "{red}a\tb", "{red}a\tb \n"},
    {"unclosed tag is literal", 80, 24, "{red x", "{red x \n"},

    // Wrap test: word + pending + written + 1 >= width ends the row first.
    {"wrap when the sum reaches the width", 20, 24, "aaaa bbbb cccc dddd",
     "aaaa bbbb cccc \ndddd \n"},
    {"no wrap one below the width", 21, 24, "aaaa bbbb cccc dddd", "aaaa bbbb cccc dddd \n"},
    {"the suffix is not counted", 20, 24, "aaaa bbbb cccc {red}ddd{}.",
     "aaaa bbbb cccc <red>ddd<grey>. \n"},
    {"characters written in another colour count", 20, 24, "{red}aaaa bbbb{} cccc dddd",
     "<red>aaaa bbbb <grey>cccc \ndddd \n"},
    {"lengths count characters, not bytes", 10, 24, "ééééé ab", "ééééé ab \n"},
    {"written characters count characters too", 10, 24, "{red}ééééé{} ab",
     "<red>ééééé <grey>ab \n"},
    {"long word at the row start ends an empty row first", 10, 24, "abcdefghi", "\nabcdefghi \n"},
    {"long word mid-row moves whole to the next row", 10, 24, "ab abcdefghijkl",
     "ab \nabcdefghijkl \n"},
    {"wrapped coloured word with a closing tag still ends the text", 12, 24,
     "aaaa bbbb {cyan}cccc{}", "aaaa bbbb <cyan>\ncccc <grey>\n"},
    {"the widest terminal wraps nothing", 2147483647, 24, "aaaa bbbb", "aaaa bbbb \n"},
    {"no width ends a row before every word", 0, 24, "aaaa bbbb", "\naaaa \nbbbb \n"},
    {"a negative width is no width", -3, 24, "aaaa", "\naaaa \n"},

    // Pause when rows since the last pause + 2 exceed the height.
    {"pause after height - 1 rows", 5, 5, "aa bb cc dd ee ff",
     "aa \nbb \ncc \ndd \n--more--" + blank + "ee \nff \n"},
    {"dollar counts two rows for the pause", 80, 5, "aa\n$\nbb\n$\ncc",
     "aa \nbb \n--more--" + blank + "cc \n"},
    {"paragraph break counts its empty row", 80, 5, "aa\n\nbb\ncc\n\ndd",
     "aa \n\nbb cc \n\n--more--" + blank + "dd \n"},
    {"no height pauses after every row", 80, 0, "a\n$\nb",
     "a \n--more--" + blank + "b \n--more--" + blank},
};

// With height 5 the check after the fourth row gives 4 + 2 = 6 > 5, so "--more--" follows "dd" and
// the count starts again. A $ break counts as two rows toward that sum.
TEST(StdInOutScreenServiceTest, RendersMarkup)
{
    for (const RenderCase& c : renderCases) {
        SCOPED_TRACE(c.name);
        InMemoryTerminal terminal;
        terminal.Dimensions = {c.width, c.height};
        // A fresh terminal per case keeps output from carrying over, and three "x" keys cover
        // every pause any case makes.
        terminal.Input = {"x", "x", "x"};
        StdInOutScreenService screen(terminal);
        screen.WriteLine(c.text);
        EXPECT_EQ(terminal.Output(), c.expected);
    }
}

// Counts each "--more--"; searching again from one past each hit finds every later one.
int CountPauses(const std::string& output)
{
    int count = 0;
    for (std::size_t at = output.find("--more--"); at != std::string::npos;
         at = output.find("--more--", at + 1))
        ++count;
    return count;
}

// One heading a row, numbered from 1.
std::string Rows(int count)
{
    std::string text;
    // Each heading takes exactly one row whatever the width, so exactly count rows are written.
    for (int i = 1; i <= count; ++i) text.append("#").append(std::to_string(i)).append("\n");
    return text;
}

TEST(StdInOutScreenServiceTest, FiftyRowsOnTwentyFourPauseTwice)
{
    // The pauses after rows 23 and 46 fit a height of 24: 23 + 2 = 25 > 24.
    InMemoryTerminal terminal;
    terminal.Input = {"a", "b", "c"};
    StdInOutScreenService screen(terminal);
    screen.WriteLine(Rows(50));
    const std::string& out = terminal.Output();
    EXPECT_EQ(CountPauses(out), 2);
    // Only two keys are read, so "c" stays queued.
    EXPECT_EQ(terminal.KeyReads, 2);
    // The pause prompt is grey, and the headings' white is set again after it.
    EXPECT_NE(out.find("23\n<grey>--more--" + blank + "<white>24\n"), std::string::npos);
    EXPECT_NE(out.find("46\n<grey>--more--" + blank + "<white>47\n"), std::string::npos);
}

TEST(StdInOutScreenServiceTest, PagesOnlyWithinOneTextAndOnlyOnATerminal)
{
    {
        InMemoryTerminal terminal;
        StdInOutScreenService screen(terminal);
        // Each WriteLine starts its own row count, so sixty one-row texts never pause.
        for (int i = 0; i < 60; ++i) screen.WriteLine("short");
        EXPECT_EQ(CountPauses(terminal.Output()), 0);
    }
    // Paging needs both ends to be terminals; with either one not a terminal, fifty rows pass with
    // no pause.
    for (auto [output, input] : {std::pair{false, true}, {true, false}}) {
        InMemoryTerminal terminal;
        terminal.IsOutputTerminal = output;
        terminal.IsInputTerminal = input;
        terminal.Input = {"next command"};
        StdInOutScreenService screen(terminal);
        screen.WriteLine(Rows(50));
        EXPECT_EQ(CountPauses(terminal.Output()), 0);
        // A pause must never swallow the next input line.
        EXPECT_EQ(terminal.Input.size(), 1u);
    }
    {
        InMemoryTerminal terminal;  // the input ends at the pause: the text goes on
        terminal.Dimensions.Height = 3;
        StdInOutScreenService screen(terminal);
        // The $ line counts two rows, so 2 + 2 > 3 pauses after "a". The key read finds no input
        // and "b" is still written, and 1 + 2 = 3 does not pause again.
        screen.WriteLine("a\n$\nb");
        EXPECT_EQ(terminal.Output(), "a \n--more--" + blank + "b \n");
    }
}

TEST(StdInOutScreenServiceTest, EachTextReadsTheSizeAndStartsGrey)
{
    InMemoryTerminal terminal;
    StdInOutScreenService screen(terminal);
    // The width is changed after the screen was built, and each WriteLine uses the width at its
    // call.
    terminal.Dimensions.Width = 8;
    // At width 8, "aaa " is 4 written characters, so "bbb" gives 3 + 4 + 1 = 8 and wraps.
    screen.WriteLine("{red}aaa bbb");
    terminal.Dimensions.Width = 80;
    // The red left on by the first text does not carry over: the second text starts with grey.
    screen.WriteLine("aaa bbb");
    EXPECT_EQ(terminal.Output(), "<red>aaa \nbbb \n<grey>aaa bbb \n");
}

TEST(StdInOutScreenServiceTest, PromptsFollowTheTextAfterOneEmptyRow)
{
    InMemoryTerminal terminal;
    StdInOutScreenService screen(terminal);
    screen.WriteLine("one\n\n{green}two{}");
    // The prompt adds one empty row after the text's last row, then ">" with no space after it.
    screen.ShowPrompt();
    screen.WriteLine("{red}Quit");
    screen.ShowQuestionPrompt();
    EXPECT_EQ(terminal.Output(), "one \n\n<green>two <grey>\n\n><red>Quit \n\n[yes/no]? ");
    // A colour left on at the end of a text stays for the prompt.
    EXPECT_EQ(terminal.Color(), TerminalColor::BrightRed);
}

TEST(StdInOutScreenServiceTest, TitleIsPassedUnchanged)
{
    InMemoryTerminal terminal;
    StdInOutScreenService screen(terminal);
    // Tags in a title are not markup: the terminal gets the string as given, and no text is
    // written.
    screen.SetTitle("Hall {red} - [Score: 0 out of 100]");
    EXPECT_EQ(terminal.Titles, std::vector<std::string>{"Hall {red} - [Score: 0 out of 100]"});
    EXPECT_EQ(terminal.Output(), "");
}

TEST(StdInOutScreenServiceTest, ReadsALineOrOneKeyAsTheFlagSays)
{
    InMemoryTerminal terminal;
    // Each queued entry serves one read; a key read uses up a whole entry, just as a line read
    // does.
    terminal.Input = {"look at me ", "12", "", "é!", "bad \xff byte"};
    StdInOutScreenService screen(terminal);
    EXPECT_FALSE(screen.SingleDigitInput());
    // Line reads keep trailing spaces.
    EXPECT_EQ(screen.ReadInput(), "look at me ");
    screen.SetSingleDigitInput(true);
    EXPECT_TRUE(screen.SingleDigitInput());
    // A key read gives the first code point of its entry: "1" from "12", "" from an empty entry,
    // and the whole two-byte "é" from "é!".
    EXPECT_EQ(screen.ReadInput(), "1");
    EXPECT_EQ(screen.ReadInput(), "");
    EXPECT_EQ(screen.ReadInput(), "é");
    screen.SetSingleDigitInput(false);
    // The invalid byte comes back as the UTF-8 of U+FFFD.
    EXPECT_EQ(screen.ReadInput(), "bad \xEF\xBF\xBD byte");
    EXPECT_EQ(screen.ReadInput(), std::nullopt);
    // KeyReads counts only the three reads made in single-digit mode.
    EXPECT_EQ(terminal.KeyReads, 3);
    EXPECT_EQ(terminal.Output(), "");  // keys are read without echo
}

// Answers repeat what was typed; nothing typed may reach the terminal as a command.
TEST(StdInOutScreenServiceTest, DropsTypedControlCharactersButTheTab)
{
    struct Case {
        bool key;
        const char* typed;
        const char* read;
    };
    // Line reads drop ESC and the other C0 controls, DEL, and the encoded C1 controls U+0080 to
    // U+009F, keeping the printable rest of each escape. Tabs stay.
    const Case cases[] = {
        {false, "save \x1b]0;title\a", "save ]0;title"},
        {false, "restore \x1b[2J", "restore [2J"},
        {false, "a\tb", "a\tb"},
        {false, "\x01\x08\x1f\x7f|", "|"},
        {false, "save \xC2\x9Bm \xC2\x80\xC2\x9Fx", "save m x"},  // C1 controls
        // No C1 control: a no-break space, a broken sequence, a letter.
        {false, "\xC2\xA0\xC2\x7F\xC3\x80", "\xC2\xA0\xEF\xBF\xBD\xC3\x80"},
        {true, "\x1b[A", ""},
        {true, "\xC2\x9B", ""},
        {true, "\x04", ""},
        {true, "\t", "\t"},
        {true, "7", "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        InMemoryTerminal terminal;
        terminal.Input = {c.typed};
        StdInOutScreenService screen(terminal);
        // In key mode an ESC sequence, a C1 control or Ctrl-D gives an empty answer, while a tab
        // or a digit comes through.
        screen.SetSingleDigitInput(c.key);
        // In the "\xC2\x7F" case the lone lead byte becomes U+FFFD and the DEL after it is
        // dropped, so only one replacement appears.
        EXPECT_EQ(screen.ReadInput(), c.read);
    }
}

}  // namespace
}  // namespace FablewrightEngine
