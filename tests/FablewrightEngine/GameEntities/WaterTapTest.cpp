// Tests of water taps: opening and closing one explains how it is used.
#include <gtest/gtest.h>

#include "FablewrightEngine/GameEntities/CommonItems/WaterTap.h"
#include "tests/FablewrightEngine/GameEntities/MechanismTestWorld.h"

namespace FablewrightEngine::Testing {
namespace {

// Checks a fixed tap placed in the foyer by Build. Open, close and take commands are run against
// it, and each reply is compared line by line. Opening and closing each give a hint in yellow
// markup followed by a plain refusal. Taking is refused because the tap is fixed in place.
class WaterTapTest : public MechanismTestWorld {
protected:
    void Build(GameState& state) override
    {
        Make<WaterTap>(state, &Foyer(state), "tap", {"tap"}, {}, "KitchenTap");
    }
};

TEST_F(WaterTapTest, ExplainsItselfWhenOpenedOrClosed)
{
    WaterTap* tap = &Find<WaterTap>("KitchenTap");
    EXPECT_EQ(tap->Flags, ItemFlags::Fixed | ItemFlags::Silent);
    // Each of open and close shows two lines: first the hint, whose run of tabs indents its second
    // line, then the plain refusal.
    EXPECT_EQ(Run(Command(AllVerbs::Open, tap)),
              (Texts{"No need to open the tap, just {yellow}fill something from the tap{} or"
                     "\n\t\t\t\t\t{yellow}use something with the tap.{}",
                     "The tap cannot be opened."}));
    EXPECT_EQ(Run(Command(AllVerbs::Close, tap)),
              (Texts{"No need to close the tap, after you {yellow}fill{} things from the tap "
                     "I'll make sure\n\t\t\t\t\tit is closed, don't worry!",
                     "The tap cannot be closed."}));
    EXPECT_EQ(Run(Command(AllVerbs::Take, tap)),
              Texts{"The tap seems to be fixed in place and you can't take it."});
}

}  // namespace
}  // namespace FablewrightEngine::Testing
