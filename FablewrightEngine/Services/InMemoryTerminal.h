// A terminal kept in memory: scripted input, and output recorded with its colour changes marked.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "FablewrightEngine/Services/Terminal.h"

namespace FablewrightEngine {

// Output() holds everything written; wherever text is written in another colour than the text
// before it, a mark such as "<yellow>" or "<grey>" stands in front of it (the start is grey).
// Each entry of Input answers one read: a whole line, or for a key its first character.
class InMemoryTerminal final : public Terminal {
public:
    TerminalSize Dimensions;
    bool IsOutputTerminal = true;
    bool IsInputTerminal = true;
    std::deque<std::string> Input;
    std::vector<std::string> Titles;
    int32_t KeyReads = 0;
    int32_t LineReads = 0;

    void Write(std::string_view text) override;
    void SetColor(TerminalColor color) override;
    void SetTitle(const std::string& title) override;
    TerminalSize Size() override;
    void Flush() override;
    std::optional<std::string> ReadLine() override;
    std::optional<std::string> ReadKey(bool echo) override;
    bool OutputIsTerminal() const override;
    bool InputIsTerminal() const override;

    const std::string& Output() const;
    // The output so far; the record starts afresh (the colour in force stays).
    std::string TakeOutput();
    TerminalColor Color() const;

    static const char* ColorName(TerminalColor color);

private:
    std::string output;
    TerminalColor color = TerminalColor::DefaultGrey;
    TerminalColor markedColor = TerminalColor::DefaultGrey;
};

}  // namespace FablewrightEngine
