// A terminal kept in memory, for tests and for driving the engine without a real terminal.
#include "FablewrightEngine/Services/InMemoryTerminal.h"

#include "FablewrightEngine/Utils/StringExtensions.h"

namespace FablewrightEngine {

void InMemoryTerminal::Write(std::string_view text)
{
    if (text.empty()) return;
    // Setting a colour leaves no mark by itself; the mark comes with the next non-empty text, and
    // only if that colour differs from the last marked one. Example: SetColor(yellow), Write("a"),
    // SetColor(grey), SetColor(yellow), Write("b") records "<yellow>ab".
    if (color != markedColor) {
        output += '<';
        output += ColorName(color);
        output += '>';
        markedColor = color;
    }
    output += text;
}

void InMemoryTerminal::SetColor(TerminalColor value) { color = value; }

void InMemoryTerminal::SetTitle(const std::string& title) { Titles.push_back(title); }

TerminalSize InMemoryTerminal::Size() { return Dimensions; }

void InMemoryTerminal::Flush() {}

std::optional<std::string> InMemoryTerminal::ReadLine()
{
    // Counted even when Input is empty, where nullopt stands for the end of input.
    ++LineReads;
    if (Input.empty()) return std::nullopt;
    std::string line = std::move(Input.front());
    Input.pop_front();
    return line;
}

std::optional<std::string> InMemoryTerminal::ReadKey(bool echo)
{
    ++KeyReads;
    if (Input.empty()) return std::nullopt;
    // The whole entry is used up, but only its first code point is returned; an empty entry gives
    // an empty key.
    std::u32string entry = StringExtensions::DecodeUtf8(Input.front());
    Input.pop_front();
    std::string key = entry.empty() ? std::string() : StringExtensions::EncodeUtf8(entry[0]);
    // Echo goes through Write, so the key gets a colour mark if one is due.
    if (echo) Write(key);
    return key;
}

bool InMemoryTerminal::OutputIsTerminal() const { return IsOutputTerminal; }

bool InMemoryTerminal::InputIsTerminal() const { return IsInputTerminal; }

const std::string& InMemoryTerminal::Output() const { return output; }

std::string InMemoryTerminal::TakeOutput()
{
    std::string taken = std::move(output);
    // A moved-from string's contents are unspecified, so it is emptied explicitly.
    output.clear();
    return taken;
}

TerminalColor InMemoryTerminal::Color() const { return color; }

const char* InMemoryTerminal::ColorName(TerminalColor value)
{
    switch (value) {
        case TerminalColor::DefaultGrey:
            return "grey";
        case TerminalColor::BrightRed:
            return "red";
        case TerminalColor::BrightCyan:
            return "cyan";
        case TerminalColor::BrightYellow:
            return "yellow";
        case TerminalColor::BrightGreen:
            return "green";
        case TerminalColor::BrightBlue:
            return "blue";
        case TerminalColor::BrightWhite:
            return "white";
    }
    return "?";
}

}  // namespace FablewrightEngine
