// The output side of the terminal as the engine sees it: texts with markup, prompts, the title.
#pragma once

#include <string>

namespace FablewrightEngine {

class IScreenService {
public:
    virtual ~IScreenService() = default;

    virtual void WriteLine(const std::string& str) = 0;
    virtual void SetTitle(const std::string& str) = 0;
    virtual void ShowPrompt() = 0;
    virtual void ShowQuestionPrompt() = 0;
    // On while a conversation waits for one key instead of a line.
    virtual void SetSingleDigitInput(bool value) = 0;
};

}  // namespace FablewrightEngine
