// The program's entry on the real mansion game: it builds the whole world, starts a new game,
// answers a typed line and ends in order when the input runs out.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "FablewrightEngine/GameContext.h"
#include "FablewrightEngine/Services/InMemoryTerminal.h"
#include "WexleyMansion.Game/Game.h"
#include "WexleyMansion/Program.h"
#include "tests/WexleyMansion.Game/MansionHarness.h"
#include "tests/playthrough/Walkthrough.h"

namespace {

namespace FW = FablewrightEngine;

// Runs the program's entry with one typed line, "score", and no arguments. It checks the banner
// comes first, then the starting room, then the score answer, then the closing line, with nothing
// written to errors and all input consumed.
TEST(Smoke, TheMansionRunsFromItsEntryToAnOrderlyEnd)
{
    FW::GameContext::Instance().ResetForTests();
    WexleyMansion::Game::Game game;
    FW::InMemoryTerminal terminal;
    terminal.IsInputTerminal = false;
    terminal.IsOutputTerminal = false;
    terminal.Input = {"score"};
    std::ostringstream errors;

    // An empty argument list, with errors collected in a string stream.
    const int status = WexleyMansion::Program::Run(game, terminal, {}, errors);
    // Colour marks are stripped so the checks below match plain text.
    const std::string shown = WexleyMansion::Game::Testing::WithoutColourMarks(terminal.Output());
    // Reset straight after the run, before any assertion can stop the test, so later tests never
    // inherit this game's state.
    FW::GameContext::Instance().ResetForTests();

    EXPECT_EQ(status, 0);
    EXPECT_EQ(errors.str(), "");
    // rfind starting at position 0 matches only at the very start, which makes this a starts-with
    // check.
    EXPECT_EQ(shown.rfind("Wexley Mansion\n", 0), 0u) << shown;
    const std::size_t room = shown.find("\nIn front of mansion\n");
    ASSERT_NE(room, std::string::npos) << shown;
    // The search starts at the room heading's position, so the score must appear after it.
    const std::size_t score = shown.find(">You have achieved 0 out of 74", room);
    ASSERT_NE(score, std::string::npos) << shown;
    EXPECT_TRUE(
        WexleyMansion::Playthrough::ShowsText(shown.substr(score), "points during 0 turns."))
        << shown;
    const std::string end = "\n>Ok, bye! \n";
    // Compares the tail of the output with the closing line. std::min keeps the start position at
    // 0 when the output is shorter than the closing line.
    EXPECT_EQ(shown.compare(shown.size() - std::min(shown.size(), end.size()), end.size(), end), 0)
        << shown;
    EXPECT_TRUE(terminal.Input.empty());
}

}  // namespace
