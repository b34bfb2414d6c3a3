// A debug log for tests that records inputs, shown texts and errors in order.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "FablewrightEngine/Services/IDebugService.h"
#include "FablewrightEngine/Utils/Errors.h"

namespace FablewrightEngine::Testing {

class RecordingDebugService : public IDebugService {
public:
    enum class Kind { Text, Input, Exception };
    struct Entry {
        Kind kind;
        // The text, the input as received, or the error's message.
        std::string text;
        bool operator==(const Entry&) const = default;
    };

    void OnWriteLine(const std::string& str) override { Record(Kind::Text, str); }
    void OnParseCommand(const std::string& str) override { Record(Kind::Input, str); }
    void OnException(const std::exception& x) override { Record(Kind::Exception, x.what()); }

    // The records as the log file writes them: ">" + input, a text as it is, an error as
    // "!" + its message.
    std::vector<std::string> Records() const
    {
        std::vector<std::string> records;
        for (const Entry& entry : Entries) {
            switch (entry.kind) {
                case Kind::Text:
                    records.push_back(entry.text);
                    break;
                case Kind::Input:
                    records.push_back(">" + entry.text);
                    break;
                case Kind::Exception:
                    records.push_back("!" + entry.text);
                    break;
            }
        }
        return records;
    }
    void Clear() { Entries.clear(); }

    std::vector<Entry> Entries;
    // Every record of this kind fails, as on a full disk, with FailureMessage; Failures counts
    // the attempts.
    std::optional<Kind> FailOn;
    inline static const std::string FailureMessage =
        "Cannot append to the debug log GameDebug_2026-03-07_09-05-03.log: No space left on device";
    int Failures = 0;

private:
    void Record(Kind kind, const std::string& text)
    {
        if (FailOn == kind) {
            ++Failures;
            throw IoError(FailureMessage);
        }
        Entries.push_back({kind, text});
    }
};

}  // namespace FablewrightEngine::Testing
