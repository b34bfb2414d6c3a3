// Renders texts with markup onto a terminal: reflow, colour tags, breaks, headings and paging.
#include "FablewrightEngine/Services/StdInOutScreenService.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "FablewrightEngine/Services/PosixTerminal.h"
#include "FablewrightEngine/Utils/StringExtensions.h"

namespace FablewrightEngine {

namespace {

namespace SE = StringExtensions;

TerminalColor ParseColorCode(std::string_view name)
{
    if (name == "red") return TerminalColor::BrightRed;
    if (name == "cyan") return TerminalColor::BrightCyan;
    if (name == "yellow") return TerminalColor::BrightYellow;
    if (name == "green") return TerminalColor::BrightGreen;
    if (name == "blue") return TerminalColor::BrightBlue;
    if (name == "white") return TerminalColor::BrightWhite;
    return TerminalColor::DefaultGrey;
}

// A word split into its optional leading tag, the word itself, an optional trailing tag and,
// only after a trailing tag, one suffix character.
struct TaggedWord {
    std::optional<std::string_view> ColorBefore;
    std::string_view Word;
    std::optional<std::string_view> ColorAfter;
    std::optional<char> Suffix;
};

bool IsTagName(std::string_view name)
{
    static constexpr std::array<std::string_view, 7> names{"red",   "yellow", "cyan", "blue",
                                                           "green", "white",  ""};
    for (std::string_view n : names)
        if (n == name) return true;
    return false;
}

// Reads "{name}" at pos; on success moves pos past it.
std::optional<std::string_view> ReadTag(std::string_view text, std::size_t& pos)
{
    if (pos >= text.size() || text[pos] != '{') return std::nullopt;
    std::size_t close = text.find('}', pos + 1);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view name = text.substr(pos + 1, close - pos - 1);
    if (!IsTagName(name)) return std::nullopt;
    pos = close + 1;
    return name;
}

bool ContainsWhiteSpace(std::string_view text)
{
    // Words are mostly ASCII; only a word with other bytes is decoded.
    bool ascii = true;
    for (char byte : text) {
        if (static_cast<unsigned char>(byte) >= 0x80) {
            ascii = false;
            break;
        }
        if (SE::IsWhiteSpace(static_cast<char32_t>(byte))) return true;
    }
    if (ascii) return false;
    for (char32_t c : SE::DecodeUtf8(text))
        if (SE::IsWhiteSpace(c)) return true;
    return false;
}

// No part of a tagged word holds white space, and the word itself holds no brace; so a text
// starting with "{" can only be a leading tag, and the scan never needs to back up.
std::optional<TaggedWord> MatchTaggedWord(std::string_view text)
{
    if (ContainsWhiteSpace(text)) return std::nullopt;
    TaggedWord result;
    std::size_t pos = 0;
    if (!text.empty() && text[0] == '{') {
        result.ColorBefore = ReadTag(text, pos);
        if (!result.ColorBefore) return std::nullopt;
    }
    std::size_t wordStart = pos;
    while (pos < text.size() && text[pos] != '{' && text[pos] != '}') ++pos;
    if (pos == wordStart) return std::nullopt;
    result.Word = text.substr(wordStart, pos - wordStart);
    if (pos == text.size()) return result;
    result.ColorAfter = ReadTag(text, pos);
    if (!result.ColorAfter) return std::nullopt;
    if (pos < text.size()) {
        char c = text[pos];
        if (c != ',' && c != '.' && c != '!') return std::nullopt;
        result.Suffix = c;
        ++pos;
    }
    if (pos != text.size()) return std::nullopt;
    return result;
}

// What the player types is echoed in answers; a control character (an escape sequence's start,
// or C1's single-character one) would reach the terminal as a command, so every one but the tab
// is dropped. The text is valid UTF-8 here, so C2 is always a lead byte.
std::string WithoutControlCharacters(std::string text)
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        if ((byte < 0x20 && byte != '\t') || byte == 0x7f) continue;
        if (byte == 0xC2 && i + 1 < text.size()) {
            auto next = static_cast<unsigned char>(text[i + 1]);
            if (next >= 0x80 && next <= 0x9F) {
                ++i;
                continue;
            }
        }
        text[kept++] = text[i];
    }
    text.resize(kept);
    return text;
}

// Lines end at LF, CR, or CR LF.
std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// The state of rendering one text; nothing of it outlives the call.
class TextRenderer {
public:
    explicit TextRenderer(Terminal& terminal)
        : terminal(terminal), paging(terminal.OutputIsTerminal() && terminal.InputIsTerminal())
    {
        TerminalSize size = terminal.Size();
        consoleWidth = size.Width;
        consoleHeight = size.Height;
        // A row rarely holds more than a real terminal's width; a terminal that reports an absurd
        // width must not cost an allocation of that size for every text.
        currentLine.reserve(static_cast<std::size_t>(std::clamp(consoleWidth, 0, 512)) + 2);
    }

    void Render(std::string_view text)
    {
        terminal.SetColor(TerminalColor::DefaultGrey);
        for (std::string_view rawLine : SplitLines(text)) {
            std::string line = SE::Trim(rawLine);
            if (line.empty())
                ParagraphBreak();
            else if (line == "$")
                LineBreak();
            else if (line[0] == '#')
                Heading(std::string_view(line).substr(1));
            else
                Words(line);
        }
        if (!currentLine.empty() || charsInLine > 0 || linesWritten == 0) WriteCurrentLine(true);
    }

private:
    bool RowInUse() const { return !currentLine.empty() || charsInLine > 0; }

    void ParagraphBreak()
    {
        if (!RowInUse()) return;
        WriteCurrentLine(true);
        WriteCurrentLine(true);
    }

    // Counts two rows although it ends one; the pause comes that much earlier.
    void LineBreak()
    {
        if (!RowInUse()) return;
        currentLine += '\n';
        terminal.Write(currentLine);
        currentLine.clear();
        pendingChars = 0;
        linesWritten += 2;
        charsInLine = 0;
        PauseAfterScreenful();
    }

    void Heading(std::string_view rest)
    {
        // Pending words would otherwise come out after the heading.
        if (RowInUse()) WriteCurrentLine(true);
        terminal.SetColor(TerminalColor::BrightWhite);
        terminal.Write(SE::Trim(rest) + "\n");
        terminal.SetColor(TerminalColor::DefaultGrey);
        ++linesWritten;
        PauseAfterScreenful();
    }

    void Words(std::string_view line)
    {
        std::size_t pos = 0;
        while (pos < line.size()) {
            if (line[pos] == ' ') {
                ++pos;
                continue;
            }
            std::size_t end = line.find(' ', pos);
            if (end == std::string_view::npos) end = line.size();
            Word(line.substr(pos, end - pos));
            pos = end;
        }
    }

    void Word(std::string_view text)
    {
        std::optional<TaggedWord> tagged = MatchTaggedWord(text);
        if (!tagged) tagged = TaggedWord{std::nullopt, text, std::nullopt, std::nullopt};
        if (tagged->ColorBefore) {
            WriteCurrentLine(false);
            terminal.SetColor(ParseColorCode(*tagged->ColorBefore));
        }
        auto wordLength = static_cast<int32_t>(SE::CodePointCount(tagged->Word));
        if (wordLength + pendingChars + charsInLine + 1 >= consoleWidth) WriteCurrentLine(true);
        currentLine += tagged->Word;
        pendingChars += wordLength;
        if (!tagged->Suffix) {
            currentLine += ' ';
            ++pendingChars;
        }
        if (tagged->ColorAfter) {
            WriteCurrentLine(false);
            terminal.SetColor(ParseColorCode(*tagged->ColorAfter));
            if (tagged->Suffix) {
                currentLine += *tagged->Suffix;
                currentLine += ' ';
                pendingChars += 2;
            }
        }
    }

    void WriteCurrentLine(bool newLine)
    {
        if (newLine) {
            currentLine += '\n';
            terminal.Write(currentLine);
            ++linesWritten;
            PauseAfterScreenful();
            charsInLine = 0;
        } else {
            terminal.Write(currentLine);
            charsInLine += pendingChars;
        }
        currentLine.clear();
        pendingChars = 0;
    }

    void PauseAfterScreenful()
    {
        if (!paging || linesWritten - lastPause + 2 <= consoleHeight) return;
        lastPause = linesWritten;
        terminal.Write("--more--");
        // An echoed ENTER would move the cursor down, and the blanking would miss the row.
        terminal.ReadKey(false);
        terminal.Write("\r            \r");
    }

    Terminal& terminal;
    bool paging;
    std::string currentLine;
    // The code points in currentLine, kept as it grows rather than counted for every word.
    int32_t pendingChars = 0;
    int32_t linesWritten = 0;
    int32_t charsInLine = 0;
    int32_t lastPause = 0;
    int32_t consoleHeight = 0;
    int32_t consoleWidth = 0;
};

}  // namespace

StdInOutScreenService::StdInOutScreenService()
    : ownTerminal(std::make_unique<PosixTerminal>()), terminal(*ownTerminal)
{
}

StdInOutScreenService::StdInOutScreenService(Terminal& terminal) : terminal(terminal) {}

StdInOutScreenService::~StdInOutScreenService() = default;

void StdInOutScreenService::WriteLine(const std::string& str)
{
    TextRenderer(terminal).Render(str);
    terminal.Flush();
}

void StdInOutScreenService::SetTitle(const std::string& str)
{
    terminal.SetTitle(str);
    terminal.Flush();
}

void StdInOutScreenService::ShowPrompt()
{
    terminal.Write("\n>");
    terminal.Flush();
}

void StdInOutScreenService::ShowQuestionPrompt()
{
    terminal.Write("\n[yes/no]? ");
    terminal.Flush();
}

void StdInOutScreenService::SetSingleDigitInput(bool value) { singleDigitInput = value; }

bool StdInOutScreenService::SingleDigitInput() const { return singleDigitInput; }

std::optional<std::string> StdInOutScreenService::ReadInput()
{
    std::optional<std::string> input =
        singleDigitInput ? terminal.ReadKey(false) : terminal.ReadLine();
    if (!input) return std::nullopt;
    return WithoutControlCharacters(SE::SanitizeUtf8(*input));
}

}  // namespace FablewrightEngine
