// Tests of the dialog cursor that conversations move, and of the instructions' diagnostic texts.
#include <gtest/gtest.h>

#include "FablewrightEngine/Dialog/ActorDialog.h"
#include "FablewrightEngine/Utils/Errors.h"

namespace FablewrightEngine {
namespace {

class DialogCursorTest : public testing::Test {
protected:
    // Three sections in script order: first with two speeches, empty with none, and last with an
    // exit; each test loads a fresh copy.
    std::unique_ptr<ActorDialog> dialog =
        ActorDialog::Load(":first\nmaid: one\nmaid: two\n:empty\n:last\nexit\n");
};

TEST_F(DialogCursorTest, WalksASectionAndStopsAtItsEnd)
{
    EXPECT_TRUE(dialog->HasInstruction());
    EXPECT_EQ(dialog->CurrentInstruction().Lines, "one");
    EXPECT_TRUE(dialog->NextInstruction());
    EXPECT_EQ(dialog->CurrentInstruction().Lines, "two");
    // Past the last instruction, NextInstruction returns false and leaves the pointer one past the
    // end, at 2, so reading the instruction now throws.
    EXPECT_FALSE(dialog->NextInstruction());
    EXPECT_FALSE(dialog->HasInstruction());
    EXPECT_EQ(dialog->CurrentInstructionPointer, 2);
    EXPECT_THROW(dialog->CurrentInstruction(), ArgumentOutOfRangeError);
}

TEST_F(DialogCursorTest, NextSectionFollowsScriptOrderAndEndsAtTheLast)
{
    dialog->NextInstruction();
    // NextSection moves to the next label in script order and resets the pointer to 0, even when
    // that section holds nothing.
    dialog->NextSection();
    EXPECT_EQ(dialog->CurrentSection, "empty");
    EXPECT_EQ(dialog->CurrentInstructionPointer, 0);
    EXPECT_FALSE(dialog->HasInstruction());
    EXPECT_THROW(dialog->CurrentInstruction(), ArgumentOutOfRangeError);
    dialog->NextSection();
    EXPECT_EQ(dialog->CurrentInstruction().Type, DialogInstructionType::ExitDialog);
    // From the last section, NextSection throws and leaves CurrentSection as it was.
    EXPECT_THROW(dialog->NextSection(), ArgumentOutOfRangeError);
    EXPECT_EQ(dialog->CurrentSection, "last");
}

TEST_F(DialogCursorTest, GotoAndRestartMoveToTheStartOfASection)
{
    dialog->Goto("last");
    EXPECT_EQ(dialog->CurrentInstruction().Type, DialogInstructionType::ExitDialog);
    dialog->NextInstruction();
    // Restart goes back to the first section in script order, at its first instruction, wherever
    // the cursor was.
    dialog->Restart();
    EXPECT_EQ(dialog->CurrentSection, "first");
    EXPECT_EQ(dialog->CurrentInstruction().Lines, "one");
}

TEST_F(DialogCursorTest, GotoAMissingSectionFailsOnlyWhenItIsUsed)
{
    dialog->Goto("Last");  // labels are case-sensitive
    // Goto stores the label without checking it; only reading that section later throws
    // KeyNotFoundError.
    EXPECT_EQ(dialog->CurrentSection, "Last");
    EXPECT_THROW(dialog->CurrentInstruction(), KeyNotFoundError);
    EXPECT_THROW(dialog->HasInstruction(), KeyNotFoundError);
    EXPECT_THROW(dialog->NextSection(), KeyNotFoundError);
}

TEST(DialogInstructionTest, ToStringNamesTheInstruction)
{
    const auto dialog = ActorDialog::Load(
        ":s\nif [a]\nifnot [b]\nset [c]\nunset [d]\n@ Hi ->x ![e]\n@ Yo {once}\nmaid: hi\n"
        "goto y\nexit\ntrigger [Give]\n");
    // An option with no target or flag still prints the arrow and empty brackets, and its
    // condition is printed in braces.
    const std::vector<std::string> expected{"If a",
                                            "If NOT b",
                                            "Set c",
                                            "Unset d",
                                            "Player talks ->x [e] {IfFalse}",
                                            "Player talks -> [] {Once}",
                                            "Actor maid talks",
                                            "Goto y",
                                            "Exit dialog",
                                            "Trigger event Give on actor"};
    const std::vector<DialogInstruction>& instructions = dialog->Sections.At("s");
    ASSERT_EQ(instructions.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(instructions[i].ToString(), expected[i]);
    }
    // A default-constructed instruction gives the fallback text.
    EXPECT_EQ(DialogInstruction{}.ToString(), "Unknown Instruction");
}

}  // namespace
}  // namespace FablewrightEngine
