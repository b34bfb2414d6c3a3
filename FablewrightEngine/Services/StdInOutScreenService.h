// The screen service on a text terminal: renders the text markup and reads the player's input.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "FablewrightEngine/Services/IScreenService.h"
#include "FablewrightEngine/Services/Terminal.h"

namespace FablewrightEngine {

// Markup of a text: lines are trimmed and reflowed into words wrapped to the width; an empty line
// is a paragraph break, a line "$" a line break, a line starting with "#" a heading; a colour tag
// such as "{yellow}" or "{}" directly before or after a word switches the colour. Long texts
// pause with "--more--" when both input and output are a terminal, until a key (not echoed).
class StdInOutScreenService final : public IScreenService {
public:
    // On the process's own standard input and output.
    StdInOutScreenService();
    // On a terminal that outlives the service.
    explicit StdInOutScreenService(Terminal& terminal);
    ~StdInOutScreenService() override;

    void WriteLine(const std::string& str) override;
    void SetTitle(const std::string& str) override;
    void ShowPrompt() override;
    void ShowQuestionPrompt() override;
    void SetSingleDigitInput(bool value) override;
    bool SingleDigitInput() const;

    // The next input for the engine: one key (not echoed) while SingleDigitInput is on, else one
    // line; invalid UTF-8 arrives as U+FFFD, and control characters but the tab are dropped, so
    // nothing typed can reach the terminal as a command when an answer repeats it. nullopt once
    // the input has ended.
    std::optional<std::string> ReadInput();

private:
    std::unique_ptr<Terminal> ownTerminal;
    Terminal& terminal;
    bool singleDigitInput = false;
};

}  // namespace FablewrightEngine
