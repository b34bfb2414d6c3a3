// The narrow interface between the screen service and a text terminal, output and input.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace FablewrightEngine {

// The foreground colours texts use: the normal grey every text starts in, and bright variants.
enum class TerminalColor {
    DefaultGrey,
    BrightRed,
    BrightCyan,
    BrightYellow,
    BrightGreen,
    BrightBlue,
    BrightWhite
};

struct TerminalSize {
    int32_t Width = 80;
    int32_t Height = 24;
};

class Terminal {
public:
    virtual ~Terminal() = default;

    virtual void Write(std::string_view text) = 0;
    // Applies to everything written afterwards, until the next call.
    virtual void SetColor(TerminalColor color) = 0;
    virtual void SetTitle(const std::string& title) = 0;
    // Read afresh on every call, so a resized window takes effect with the next text.
    virtual TerminalSize Size() = 0;
    // Delivers everything written so far; every read does this first.
    virtual void Flush() = 0;

    // One line without its line end; nullopt once the input has ended.
    virtual std::optional<std::string> ReadLine() = 0;
    // The character of one key press; when the input is no terminal, the first character of the
    // next line ("" for an empty line), so a file of lines can answer key prompts too.
    virtual std::optional<std::string> ReadKey(bool echo) = 0;

    virtual bool OutputIsTerminal() const = 0;
    virtual bool InputIsTerminal() const = 0;
};

}  // namespace FablewrightEngine
