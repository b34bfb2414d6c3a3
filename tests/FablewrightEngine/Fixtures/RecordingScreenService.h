// A screen service for tests that records every text (markup intact), prompt and title.
#pragma once

#include <string>
#include <vector>

#include "FablewrightEngine/Services/IScreenService.h"

namespace FablewrightEngine::Testing {

class RecordingScreenService : public IScreenService {
public:
    enum class Kind { Text, Prompt, QuestionPrompt, Title };
    struct Entry {
        Kind kind;
        std::string text;
        bool operator==(const Entry&) const = default;
    };

    // What the two prompts look like in Output().
    inline static const std::string PromptMark = ">";
    inline static const std::string QuestionPromptMark = "[yes/no]? ";

    void WriteLine(const std::string& str) override { Entries.push_back({Kind::Text, str}); }
    void SetTitle(const std::string& str) override { Entries.push_back({Kind::Title, str}); }
    void ShowPrompt() override { Entries.push_back({Kind::Prompt, PromptMark}); }
    void ShowQuestionPrompt() override
    {
        Entries.push_back({Kind::QuestionPrompt, QuestionPromptMark});
    }
    void SetSingleDigitInput(bool value) override { SingleDigitInput = value; }

    // Texts and prompts in the order shown (titles left out): a text as written, a prompt as
    // PromptMark or QuestionPromptMark.
    std::vector<std::string> Output() const
    {
        std::vector<std::string> shown;
        for (const Entry& entry : Entries) {
            if (entry.kind != Kind::Title) shown.push_back(entry.text);
        }
        return shown;
    }
    // Only the texts.
    std::vector<std::string> Texts() const { return Of(Kind::Text); }
    std::vector<std::string> Titles() const { return Of(Kind::Title); }
    // The last title set, or "" when none was.
    std::string LastTitle() const
    {
        for (auto entry = Entries.rbegin(); entry != Entries.rend(); ++entry) {
            if (entry->kind == Kind::Title) return entry->text;
        }
        return {};
    }
    void Clear() { Entries.clear(); }

    std::vector<Entry> Entries;
    bool SingleDigitInput = false;

private:
    std::vector<std::string> Of(Kind kind) const
    {
        std::vector<std::string> texts;
        for (const Entry& entry : Entries) {
            if (entry.kind == kind) texts.push_back(entry.text);
        }
        return texts;
    }
};

}  // namespace FablewrightEngine::Testing
