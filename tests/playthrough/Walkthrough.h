// The walkthrough file read into steps, and the loose text comparison its notes are checked with.
#pragma once

#include <cctype>
#include <fstream>
#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace WexleyMansion::Playthrough {

enum class StepKind {
    Input,       // one line typed by the player (empty for the final ENTER)
    Score,       // the input before gave Points points
    Expect,      // the input before showed Text
    MeetMaid,    // wait until the maid is in the player's room
    Checkpoint,  // a moment where the game may be saved and brought back under Text
};

struct Step {
    StepKind Kind = StepKind::Input;
    std::string Text;
    int Points = 0;
    int Line = 0;
};

inline std::string TrimmedCopy(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return std::string(text.substr(begin, end - begin));
}

// A malformed note is an error in the file, never silently an input.
inline std::vector<Step> ParseWalkthrough(std::istream& in)
{
    std::vector<Step> steps;
    std::string raw;
    int number = 0;
    auto fail = [&number](const std::string& why) {
        throw std::runtime_error("walkthrough line " + std::to_string(number) + ": " + why);
    };
    while (std::getline(in, raw)) {
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        const std::string line = TrimmedCopy(raw);
        if (line.empty() || line[0] == '#') continue;
        Step step;
        step.Line = number;
        if (line[0] != '@') {
            step.Text = line;
            steps.push_back(step);
            continue;
        }
        const std::size_t blank = line.find(' ');
        const std::string directive = line.substr(0, blank);
        const std::string argument =
            blank == std::string::npos ? std::string() : TrimmedCopy(line.substr(blank));
        if (directive == "@enter" && argument.empty()) {
            step.Kind = StepKind::Input;
        } else if (directive == "@score" && argument.size() > 1 && argument[0] == '+') {
            step.Kind = StepKind::Score;
            try {
                step.Points = std::stoi(argument.substr(1));
            } catch (const std::exception&) {
                fail("not a number of points: " + argument);
            }
            if (step.Points <= 0) fail("points must be positive: " + argument);
        } else if (directive == "@expect" && !argument.empty()) {
            step.Kind = StepKind::Expect;
            step.Text = argument;
        } else if (directive == "@meet" && argument == "maid") {
            step.Kind = StepKind::MeetMaid;
        } else if (directive == "@checkpoint" && !argument.empty()) {
            step.Kind = StepKind::Checkpoint;
            step.Text = argument;
        } else {
            fail("unknown note: " + line);
        }
        if ((step.Kind == StepKind::Score || step.Kind == StepKind::Expect) &&
            (steps.empty() || steps.back().Kind == StepKind::MeetMaid ||
             steps.back().Kind == StepKind::Checkpoint))
            fail("a note about an answer must follow an input");
        steps.push_back(step);
    }
    return steps;
}

inline std::vector<Step> LoadWalkthrough(const std::string& path)
{
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read the walkthrough " + path);
    return ParseWalkthrough(in);
}

// Wrapping and paragraph breaks differ between screens; every run of white space counts as
// one blank.
inline std::string NormalizeSpace(std::string_view text)
{
    std::string result;
    bool pendingBlank = false;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            pendingBlank = !result.empty();
            continue;
        }
        if (pendingBlank) result += ' ';
        pendingBlank = false;
        result += c;
    }
    return result;
}

inline bool ShowsText(std::string_view output, std::string_view text)
{
    return NormalizeSpace(output).find(NormalizeSpace(text)) != std::string::npos;
}

}  // namespace WexleyMansion::Playthrough
