// The walkthrough file's notes: what they mean, and that a malformed one stops the run instead
// of being typed as an input.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

#include "tests/playthrough/Walkthrough.h"

namespace WexleyMansion::Playthrough {
namespace {

// ParseWalkthrough reads from a stream, so each test can write its walkthrough inline as a string.
std::vector<Step> Parse(const std::string& text)
{
    std::istringstream in(text);
    return ParseWalkthrough(in);
}

TEST(WalkthroughFormat, ReadsInputsAndTheNotesAboutThem)
{
    const std::vector<Step> steps = Parse(
        "# a comment\n\n  pull rope  \n@score +1\n@expect DING   DONG!\n@meet maid\n"
        "@checkpoint foyer\n1\n@enter\n");
    ASSERT_EQ(steps.size(), 7u);
    EXPECT_EQ(steps[0].Kind, StepKind::Input);
    EXPECT_EQ(steps[0].Text, "pull rope");
    EXPECT_EQ(steps[0].Line, 3);
    EXPECT_EQ(steps[1].Kind, StepKind::Score);
    EXPECT_EQ(steps[1].Points, 1);
    EXPECT_EQ(steps[2].Kind, StepKind::Expect);
    EXPECT_EQ(steps[3].Kind, StepKind::MeetMaid);
    EXPECT_EQ(steps[4].Kind, StepKind::Checkpoint);
    EXPECT_EQ(steps[4].Text, "foyer");
    EXPECT_EQ(steps[5].Text, "1");
    EXPECT_EQ(steps[6].Kind, StepKind::Input);
    EXPECT_EQ(steps[6].Text, "");
    // The run of spaces in the expectation matches a line break in the shown text. Shown text
    // without the "!" does not match.
    EXPECT_TRUE(ShowsText("DING\nDONG! \n\n>", steps[2].Text));
    EXPECT_FALSE(ShowsText("DING DONG", steps[2].Text));
}

TEST(WalkthroughFormat, RefusesMalformedNotes)
{
    // Each text breaks one rule. The cases are: points without "+", zero or non-numeric points,
    // empty text, a note before any input, a name other than maid, no checkpoint name, an unknown
    // note, and @enter with an argument.
    for (const char* text :
         {"look\n@score 1\n", "look\n@score +0\n", "look\n@score +x\n", "look\n@expect\n",
          "@score +1\n", "@meet maid\n@expect here\n", "look\n@meet butler\n",
          "look\n@checkpoint\n", "look\n@wait\n", "look\n@enter now\n"}) {
        EXPECT_THROW(Parse(text), std::runtime_error) << text;
    }
}

}  // namespace
}  // namespace WexleyMansion::Playthrough
