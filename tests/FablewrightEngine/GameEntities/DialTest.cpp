// Tests of combination dials: the turns that open them, the turns that start over, and the
// numbers a dial refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FablewrightEngine/GameEntities/Dial.h"
#include "FablewrightEngine/Utils/Errors.h"
#include "tests/FablewrightEngine/GameEntities/MechanismTestWorld.h"

namespace FablewrightEngine::Testing {
namespace {

// The line that marks the dial opening, printed after the last step of the combination.
const std::string Click = "The safe dial makes a loud click.";

class DialTest : public MechanismTestWorld {
protected:
    void Build(GameState& state) override
    {
        // The combination is left 10, right 20, left 30; NextCombination counts how many steps
        // have been matched so far.
        Make<Dial>(
            state, &Foyer(state), "safe dial", {"dial"}, {"safe"}, "SafeDial",
            std::vector<CombinationElement>{
                {DialDirection::Left, 10}, {DialDirection::Right, 20}, {DialDirection::Left, 30}});
    }
    // Static so that the capture-less lambda in AnswersEachTurn can call it.
    static Dial& SafeDial() { return Find<Dial>("SafeDial"); }

    // "turn dial <left|right> to <number>", given as "left 10".
    Texts Turn(const std::string& step)
    {
        // "left 10" splits at the first space into Left and "10"; any first word other than "left"
        // counts as right, and the number stays text so the dial parses and checks it.
        const std::size_t space = step.find(' ');
        const int32_t direction =
            step.substr(0, space) == "left" ? HelperWords::Left : HelperWords::Right;
        return Run(Command(AllVerbs::Turn, &SafeDial())
                       .Helper(direction)
                       .Argument(step.substr(space + 1))
                       .After(AllPrepositions::To));
    }
    // Counts the click lines over all steps, which is how many times the dial opened.
    int Clicks(const std::vector<std::string>& steps)
    {
        int clicks = 0;
        for (const std::string& step : steps) {
            const Texts shown = Turn(step);
            clicks += static_cast<int>(std::count(shown.begin(), shown.end(), Click));
        }
        return clicks;
    }
};

TEST_F(DialTest, AnswersEachTurn)
{
    EXPECT_EQ(Turn("left 10"), Texts{"You turn the safe dial left to 10."});
    EXPECT_EQ(Turn("right 20"), Texts{"You turn the safe dial right to 20."});
    EXPECT_EQ(Turn("left 30"), (Texts{"You turn the safe dial left to 30.", Click}));
    // 100 and 1 are the bounds and are accepted; 0 and 101 fall outside and are refused.
    EXPECT_EQ(Turn("left 100"), Texts{"You turn the safe dial left to 100."});
    EXPECT_EQ(Turn("right 1"), Texts{"You turn the safe dial right to 1."});
    EXPECT_EQ(Turn("left 0"), Texts{"The safe dial cannot be set to lower than 1."});
    EXPECT_EQ(Turn("right 101"), Texts{"The safe dial cannot be set to higher than 100."});
    // A turn with no direction and no number prints the usage text.
    EXPECT_EQ(Run(Command(AllVerbs::Turn, &SafeDial())),
              Texts{"To use the safe dial you will need to turn if left or right to a certain "
                    "number. For example, say {yellow}turn the safe dial left to 10{} in order "
                    "to operate it."});
    // Without left or right the dial is not turned anywhere.
    EXPECT_EQ(Said([] { SafeDial().OnTurnTo(0, 10); }),
              Texts{"The safe dial cannot be turned anywhere."});
}

TEST_F(DialTest, OpensOnlyForTheWholeCombinationInOrder)
{
    struct Case {
        std::vector<std::string> steps;
        int clicks;
        int32_t progressAfter;
    };
    // Each row: the steps, the clicks expected and the progress after. In the fourth row left 10
    // and right 20 reach 2, left 29 resets to 0, and the three right steps then reach 3 with one
    // click.
    const Case cases[] = {
        {{"left 10", "right 20", "left 30"}, 1, 3},
        // A wrong last step starts over; the next attempt needs every step again.
        {{"left 10", "right 20", "left 31"}, 0, 0},
        {{"left 10", "right 20", "right 30", "left 30"}, 0, 0},
        {{"left 10", "right 20", "left 29", "left 10", "right 20", "left 30"}, 1, 3},
        // The wrong turn is not tried again as the first step.
        {{"left 10", "left 10", "right 20", "left 30"}, 0, 0},
        // Wrong direction, wrong number.
        {{"right 10", "right 20", "left 30"}, 0, 0},
        {{"left 11"}, 0, 0},
        {{"left 10", "right 21"}, 0, 0},
        // Refused numbers leave the progress as it was.
        {{"left 10", "right 0", "right 101", "right 20", "left 30"}, 1, 3},
        {{"left 10", "right 99999999999"}, 0, 1},
        // Once open, turning on starts from the first step again.
        {{"left 10", "right 20", "left 30", "left 10", "right 20", "left 30"}, 2, 3},
        {{"left 10", "right 20", "left 30", "right 5"}, 1, 0},
    };
    for (const Case& c : cases) {
        // One dial serves every row, so its progress is reset before each.
        SafeDial().NextCombination = 0;
        // The printed steps name the failing row.
        const std::string name = ::testing::PrintToString(c.steps);
        EXPECT_EQ(Clicks(c.steps), c.clicks) << name;
        EXPECT_EQ(SafeDial().NextCombination, c.progressAfter) << name;
    }
}

TEST(DialConstructionTest, EmptyCombinationIsRefused)
{
    // A dial needs at least one step; a valid one starts fixed and silent, with settings from 1 to
    // 100 and no progress.
    EXPECT_THROW(Dial("EmptyDial", {}), InvalidOperationError);
    const Dial dial("SmallDial", {{DialDirection::Right, 7}});
    EXPECT_EQ(dial.Flags, ItemFlags::Fixed | ItemFlags::Silent);
    EXPECT_EQ(dial.MinimumSetting, 1);
    EXPECT_EQ(dial.MaximumSetting, 100);
    EXPECT_EQ(dial.NextCombination, 0);
}

TEST_F(DialTest, TypedTurnsOpenIt)
{
    const struct {
        std::string line;
        Texts shown;
    } steps[] = {
        {"turn dial left to 10", {"You turn the safe dial left to 10."}},
        {"turn safe dial right to 0", {"The safe dial cannot be set to lower than 1."}},
        {"turn dial right to 99999999999", {"The safe dial cannot be set to higher than 100."}},
        {"turn dial right to 020", {"You turn the safe dial right to 20."}},
        {"turn dial left to 30", {"You turn the safe dial left to 30.", Click}},
    };
    // Typed lines go through the parser: "dial" and "safe dial" both name it, "020" is read as 20,
    // and the eleven-digit number is refused as too high.
    for (const auto& step : steps) EXPECT_EQ(Typed(step.line), step.shown) << step.line;
}

}  // namespace
}  // namespace FablewrightEngine::Testing
