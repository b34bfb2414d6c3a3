// Tests of pullable things: pulling and pushing back alternate, and repeats change nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FablewrightEngine/GameEntities/Pullable.h"
#include "tests/FablewrightEngine/GameEntities/MechanismTestWorld.h"

namespace FablewrightEngine::Testing {
namespace {

// Records each hook call in order, so the test can check that only real changes between pulled and
// pushed run a hook.
class CountingLever : public Pullable {
public:
    using Pullable::Pullable;
    std::vector<std::string> hooks;
    void AfterPulled() override { hooks.push_back("pulled"); }
    void AfterPushed() override { hooks.push_back("pushed"); }
};

// Builds a world with one counting lever in the foyer, which the test looks up by the id "Lever".
class PullableTest : public MechanismTestWorld {
protected:
    void Build(GameState& state) override
    {
        Make<CountingLever>(state, &Foyer(state), "lever", {"lever"}, {}, "Lever");
    }
};

TEST_F(PullableTest, PullsAndPushesBack)
{
    CountingLever& lever = Find<CountingLever>("Lever");
    // The lever starts pushed back, so the first push is refused. Each row gives the single text
    // expected and whether the lever should be pulled afterward.
    const struct {
        int32_t verb;
        std::string shown;
        bool pulledAfter;
    } steps[] = {
        {AllVerbs::Push, "The lever is already pushed back into place!", false},
        {AllVerbs::Pull, "You pull the lever.", true},
        {AllVerbs::Pull, "The lever is already pulled!", true},
        {AllVerbs::Push, "You push the lever.", false},
        {AllVerbs::Use,
         "To use the lever you will need to either {yellow}pull the lever{} or {yellow}push the "
         "lever{}",
         false},
    };
    for (const auto& step : steps) {
        // The expected text is streamed into the failure message to show which row failed.
        EXPECT_EQ(Run(Command(step.verb, &lever)), Texts{step.shown}) << step.shown;
        EXPECT_EQ(lever.HasState(ItemState::Pulled), step.pulledAfter) << step.shown;
    }
    // Only the two real changes ran hooks. The refused push and the repeated pull added nothing.
    EXPECT_EQ(lever.hooks, (std::vector<std::string>{"pulled", "pushed"}));
    // The lever ends fixed and silent, so the verbs leave its flags unchanged.
    EXPECT_EQ(lever.Flags, ItemFlags::Fixed | ItemFlags::Silent);
}

}  // namespace
}  // namespace FablewrightEngine::Testing
