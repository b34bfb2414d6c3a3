// The whole game played from the tour file with a fixed seed and clock, every room described and
// every object examined on the way, and everything the screen showed compared with the approved
// transcript beside the tour; FW_APPROVE=1 writes that transcript anew instead.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "FablewrightEngine/GameEntities/Container.h"
#include "FablewrightEngine/GameEntities/ItemFlags.h"
#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "FablewrightEngine/GameEntities/Room.h"
#include "FablewrightEngine/Services/InMemoryTerminal.h"
#include "FablewrightEngine/Services/StdInOutScreenService.h"
#include "WexleyMansion.Game/Actors/Maid.h"
#include "tests/WexleyMansion.Game/MansionHarness.h"
#include "tests/playthrough/Walkthrough.h"

namespace WexleyMansion::Game {
namespace {

namespace FW = FablewrightEngine;
using Playthrough::NormalizeSpace;
using Playthrough::ShowsText;
using Playthrough::Step;
using Playthrough::StepKind;
using Testing::WithoutColourMarks;

// Seeded into the game's generator right after the harness is built, so the maid's wanderings, and
// with them the transcript, repeat from run to run.
constexpr unsigned TourSeed = 1;
// The clock stands still, so the play time is always nothing at all.
const std::chrono::system_clock::time_point TourTime =
    std::chrono::sys_days{std::chrono::December / 16 / 2026};
// The cap on "look" lines typed while waiting at a MeetMaid step; the 301st look fails the test
// fatally instead of waiting forever.
constexpr int MaxLooksForTheMaid = 300;
// Appended when the approved transcript is missing or differs, so the failure says how to accept
// the new output.
constexpr std::string_view RegenerateHint =
    "To approve the new output, run tools/approve-tour.sh (or set FW_APPROVE=1 and run this test) "
    "and review the change with git diff.";

// Objects the tour does not examine, each with its reason. Keep this short: anything not here
// must have its text shown while the player is with it.
const std::map<std::string, std::string> notExamined = {};

// The play time in the score report depends on the clock, so its figures are dropped as the
// transcripts of the real program drop them.
std::string WithoutPlayTime(std::string text)
{
    // Each report is kept, but the text between the lead and the next full stop is cut, so "You
    // have been playing for 3 minutes." becomes "You have been playing for."; a report with no
    // full stop after it ends the search and stays as it is.
    const std::string_view lead = "You have been playing for";
    std::size_t at = 0;
    while ((at = text.find(lead, at)) != std::string::npos) {
        const std::size_t figures = at + lead.size();
        const std::size_t stop = text.find('.', figures);
        if (stop == std::string::npos) break;
        text.erase(figures, stop - figures);
        // The search goes on from just after the lead, past the text already cut.
        at = figures;
    }
    return text;
}

// std::getline splits on '\n', so "a\nb\n" gives two lines, not a third empty one.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Where two transcripts part: the first differing line, with a few lines around it from both.
std::string FirstDifference(const std::string& approved, const std::string& actual)
{
    const std::vector<std::string> expected = Lines(approved);
    const std::vector<std::string> got = Lines(actual);
    std::size_t line = 0;
    while (line < expected.size() && line < got.size() && expected[line] == got[line]) ++line;
    constexpr std::size_t context = 4;
    const std::size_t from = line > context ? line - context : 0;
    std::ostringstream report;
    report << "first difference at line " << line + 1 << " (approved " << expected.size()
           << " lines, this run " << got.size() << ")\n";
    auto show = [&](const char* title, const std::vector<std::string>& lines) {
        report << "--- " << title << "\n";
        for (std::size_t i = from; i < std::min(lines.size(), line + context + 1); ++i)
            report << (i == line ? "> " : "  ") << i + 1 << ": " << lines[i] << "\n";
    };
    show("approved", expected);
    show("this run", got);
    return report.str();
}

// Which rooms and objects have had their own text on the screen while the player was with
// them: a room in which he stands, an object there (in or on anything there), one he carries,
// or one of the common items of his room's kind.
class Coverage {
public:
    // Objects whose long description is blank after NormalizeSpace, and those listed in
    // notExamined, never become pending, so only texts that can show are demanded.
    explicit Coverage(const FW::GameState& state)
    {
        for (const auto& [id, object] : state.AllGameObjects()) {
            if (NormalizeSpace(object->LongDescription).empty() || notExamined.count(id) > 0)
                continue;
            pending.insert(id);
        }
    }

    // Collects the player with everything nested in him, then his room with everything nested in
    // it, then the common items for Inside and for Outside if the room has that flag, both kinds
    // when it has both.
    std::set<std::string> Around(const FW::GameState& state) const
    {
        std::set<std::string> around;
        Gather(state.Player, around);
        if (FW::Container* location = state.Player->Location) {
            Gather(location, around);
            for (FW::ItemFlags kind : {FW::ItemFlags::Inside, FW::ItemFlags::Outside}) {
                if (!location->HasFlag(kind)) continue;
                if (const auto* common = state.CommonItems().Find(kind))
                    for (const FW::Item* item : *common) around.insert(item->InternalId);
            }
        }
        return around;
    }

    // Objects that share one text (the sconces, say) are credited one for each time it shows.
    void Credit(const FW::GameState& state, const std::set<std::string>& around,
                const std::string& shown)
    {
        // Pending objects nearby are grouped by how their text renders, each group ordered by id
        // because the set is sorted.
        std::map<std::string, std::vector<std::string>> byText;
        for (const std::string& id : around) {
            if (pending.count(id) > 0)
                byText[Rendered(state.FindObject(id)->LongDescription)].push_back(id);
        }
        // With nothing nearby still pending, the output is not rendered at all.
        if (byText.empty()) return;
        // Brought to the same form Rendered produces, so the texts can be found by plain substring
        // search.
        const std::string plain = NormalizeSpace(WithoutColourMarks(shown));
        for (const auto& [text, ids] : byText) {
            // Counts non-overlapping occurrences, each crediting one id; with three sconces
            // sharing a text shown twice, the first two ids in order leave pending and the third
            // stays.
            std::size_t times = 0;
            for (std::size_t at = plain.find(text); at != std::string::npos && times < ids.size();
                 at = plain.find(text, at + text.size()))
                pending.erase(ids[times++]);
        }
    }

    const std::set<std::string>& Pending() const { return pending; }

private:
    // A false result from insert means the id was already gathered, which stops the recursion
    // there; an item that is not a Container, or has no Contents, ends its branch.
    static void Gather(const FW::Item* item, std::set<std::string>& around)
    {
        if (!around.insert(item->InternalId).second) return;
        const auto* container = dynamic_cast<const FW::Container*>(item);
        if (container == nullptr || !container->Contents) return;
        for (const FW::Item* held : *container->Contents) Gather(held, around);
    }

    // A text as the screen shows it, drawn on a screen of its own so the game's stays untouched.
    const std::string& Rendered(const std::string& text)
    {
        // Each distinct text is drawn only once and then looked up.
        auto found = rendered.find(text);
        if (found != rendered.end()) return found->second;
        // TakeOutput also empties this private terminal, so the next text drawn starts from
        // nothing.
        screen.WriteLine(text);
        return rendered[text] = NormalizeSpace(WithoutColourMarks(terminal.TakeOutput()));
    }

    std::set<std::string> pending;
    std::map<std::string, std::string> rendered;
    // Set up like the harness's terminal, so a text renders here as it does on the game's screen;
    // it is declared before screen, which is built on it.
    FW::InMemoryTerminal terminal = [] {
        FW::InMemoryTerminal plainTerminal;
        plainTerminal.IsInputTerminal = false;
        plainTerminal.IsOutputTerminal = false;
        return plainTerminal;
    }();
    FW::StdInOutScreenService screen{terminal};
};

// Binary mode keeps line endings as written; callers must check found before trusting the returned
// text.
std::string ReadFile(const std::string& path, bool& found)
{
    std::ifstream in(path, std::ios::binary);
    found = static_cast<bool>(in);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Any value but empty or "0" turns approval on, so "1" and "yes" both approve.
bool Approving()
{
    const char* approve = getenv("FW_APPROVE");
    return approve != nullptr && *approve != '\0' && std::string_view(approve) != "0";
}

class ApprovedTour : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clock is handed to the harness so it is in force before the engine starts; seeding
        // and the coverage snapshot need the state, so they follow.
        steps = Playthrough::LoadWalkthrough(FW_TOUR_FILE);
        mansion = std::make_unique<Testing::MansionHarness>(Testing::World::Whole,
                                                            [] { return TourTime; });
        mansion->State().Random().seed(TourSeed);
        coverage = std::make_unique<Coverage>(mansion->State());
    }

    FW::GameState& State() const { return mansion->State(); }

    void Type(const std::string& line)
    {
        // Taken before and after the line and merged, so things in the room just left and in the
        // room just entered can both be credited for this output.
        std::set<std::string> around = coverage->Around(State());
        lastOutput = mansion->Type(line);
        around.merge(coverage->Around(State()));
        coverage->Credit(State(), around, lastOutput);
        // The transcript records each typed line followed by everything the screen showed for it.
        transcript += line + "\n" + lastOutput;
    }

    void Play()
    {
        // Output left from building the engine is dropped, so the transcript starts with the
        // opening screen.
        mansion->Terminal.TakeOutput();
        mansion->Engine->StartNewGame(true);
        lastOutput = mansion->Terminal.TakeOutput();
        coverage->Credit(State(), coverage->Around(State()), lastOutput);
        transcript = lastOutput;

        const Step* input = nullptr;
        int scoreBefore = 0;
        int promised = 0;
        // Compares the score gained since the last input with the Score steps that followed it; an
        // input with no Score steps must gain nothing.
        auto checkPoints = [&] {
            if (input == nullptr) return;
            EXPECT_EQ(State().CurrentScore - scoreBefore, promised)
                << "line " << input->Line << " \"" << input->Text << "\"\n"
                << WithoutColourMarks(lastOutput);
        };
        for (const Step& step : steps) {
            // Score steps add to the promise of the most recent input, and Expect steps are
            // checked against that input's output.
            if (step.Kind == StepKind::Score) {
                promised += step.Points;
                continue;
            }
            if (step.Kind == StepKind::Expect) {
                EXPECT_TRUE(ShowsText(WithoutColourMarks(lastOutput), step.Text))
                    << "line " << step.Line << ": expected \"" << step.Text << "\", the screen "
                    << "showed:\n"
                    << WithoutColourMarks(lastOutput);
                continue;
            }
            // Any other step closes the previous input's points; steps other than MeetMaid and
            // Input do nothing more here.
            checkPoints();
            input = nullptr;
            promised = 0;
            if (step.Kind == StepKind::MeetMaid) {
                int looks = 0;
                // Each "look" goes through Type, so the wait is recorded in the transcript and
                // counts toward coverage.
                while (State().Find<Maid>()->Location != State().Player->Location) {
                    ASSERT_LE(++looks, MaxLooksForTheMaid)
                        << "line " << step.Line << ": the maid never came by";
                    Type("look");
                }
            } else if (step.Kind == StepKind::Input) {
                // A fatal assertion returns from Play, which the test checks right after.
                ASSERT_TRUE(mansion->Engine->IsEngineRunning)
                    << "line " << step.Line << ": the game ended before \"" << step.Text << "\"";
                // Points at an element of steps, which outlives the loop.
                input = &step;
                scoreBefore = State().CurrentScore;
                Type(step.Text);
            }
        }
        // The last input is followed by no further step, so its points are checked here.
        checkPoints();
    }

    std::vector<Step> steps;
    std::unique_ptr<Testing::MansionHarness> mansion;
    std::unique_ptr<Coverage> coverage;
    std::string lastOutput;
    std::string transcript;
};

TEST_F(ApprovedTour, ShowsEveryTextAsApproved)
{
    Play();
    // After a fatal failure the score and coverage checks would only repeat the same cause.
    if (HasFatalFailure()) return;
    EXPECT_EQ(State().CurrentScore, State().MaxScore);
    EXPECT_FALSE(mansion->Engine->IsEngineRunning) << "the tour must play the game to its end";

    // Coverage first: a shrunken tour must not be approved silently.
    std::string missing;
    const std::vector<FW::Room*>& rooms = State().Rooms();
    for (const std::string& id : coverage->Pending()) {
        const FW::Item* object = State().FindObject(id);
        missing += "\n  " + id;
        // A room is marked as such, an object held by nothing is out of play, and an object inside
        // others lists its holders outward, as " in box in hall".
        if (std::find(rooms.begin(), rooms.end(), object) != rooms.end())
            missing += " (room)";
        else if (object->Container == nullptr)
            missing += " (out of play)";
        for (const FW::Item* holder = object->Container; holder != nullptr;
             holder = holder->Container)
            missing += " in " + holder->InternalId;
        // The first 50 characters of the text help tell which object is meant.
        missing += ": " + NormalizeSpace(object->LongDescription).substr(0, 50);
    }
    EXPECT_TRUE(missing.empty()) << "the tour never showed the text of" << missing
                                 << "\nwhile the player was with it; describe or examine it in "
                                 << FW_TOUR_FILE;

    // Play-time figures are cut both before approval and before comparing, so approved transcripts
    // never carry them.
    const std::string actual = WithoutPlayTime(transcript);
    if (Approving()) {
        // Approval is refused after any earlier failure, the coverage check included.
        ASSERT_FALSE(HasFailure()) << "a tour that fails is not approved";
        std::ofstream(FW_TOUR_APPROVED_FILE, std::ios::binary) << actual;
        std::cout << "wrote " << FW_TOUR_APPROVED_FILE << "; review it with git diff\n";
        return;
    }
    bool found = false;
    const std::string approved = ReadFile(FW_TOUR_APPROVED_FILE, found);
    ASSERT_TRUE(found) << "no approved transcript " << FW_TOUR_APPROVED_FILE << "\n"
                       << RegenerateHint;
    // A match passes and leaves no file behind.
    if (approved == actual) return;
    // This run's output is written for diffing against the approved one.
    std::ofstream(FW_TOUR_ACTUAL_FILE, std::ios::binary) << actual;
    ADD_FAILURE() << "the tour's output differs from " << FW_TOUR_APPROVED_FILE << "\n"
                  << FirstDifference(approved, actual) << "This run's output is in "
                  << FW_TOUR_ACTUAL_FILE << "\n"
                  << RegenerateHint;
}

}  // namespace
}  // namespace WexleyMansion::Game
