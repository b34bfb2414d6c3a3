// Tests of beds: too heavy to take, a surface to put things on, nothing to find around them.
#include <gtest/gtest.h>

#include <string>

#include "FablewrightEngine/GameEntities/CommonItems/Bed.h"
#include "tests/FablewrightEngine/GameEntities/MechanismTestWorld.h"

namespace FablewrightEngine::Testing {
namespace {

// The fixture puts a narrow bed and a loose pillow in the foyer; the tests later find them by the
// ids "FoyerBed" and "Pillow".
class BedTest : public MechanismTestWorld {
protected:
    void Build(GameState& state) override
    {
        Room& foyer = Foyer(state);
        Make<Bed>(state, &foyer, "bed", {"bed"}, {"narrow"}, "FoyerBed");
        Make<Item>(state, &foyer, "pillow", {"pillow"}, {}, "Pillow");
    }
};

TEST_F(BedTest, HoldsThingsButIsNotCarried)
{
    Bed* bed = &Find<Bed>("FoyerBed");
    Item* pillow = &Find<Item>("Pillow");
    // The steps below bear these flags out in turn: taking the bed is refused as too heavy,
    // putting the pillow in it is refused, and putting it on the bed works.
    EXPECT_EQ(bed->Flags,
              ItemFlags::Silent | ItemFlags::OnContainer | ItemFlags::TooHeavy | ItemFlags::Fixed);
    const struct {
        Command command;
        Texts shown;
    } steps[] = {
        {Command(AllVerbs::Take, bed), {"The bed is way to heavy to be hauled around."}},
        {Command(AllVerbs::Put, pillow).After(AllPrepositions::In, bed),
         {"You cannot put the pillow into the bed."}},
        {Command(AllVerbs::Put, pillow).After(AllPrepositions::On, bed),
         {"You put the pillow onto the bed."}},
        {Command(AllVerbs::Look), {"#Foyer", "A grand foyer.", "On the bed you see a pillow."}},
        // Whatever the bed holds, there is nothing under or behind it.
        {Command(AllVerbs::Look, bed).Before(AllPrepositions::Under),
         {"You look under the bed but find nothing special."}},
        {Command(AllVerbs::Look, bed).Before(AllPrepositions::Behind),
         {"You look behind the bed but find nothing special."}},
        {Command(AllVerbs::Search, bed).Before(AllPrepositions::Under),
         {"You look under the bed but find nothing special."}},
        {Command(AllVerbs::Search, bed).Before(AllPrepositions::Behind),
         {"You look behind the bed but find nothing special."}},
    };
    // Each step's first expected line is streamed on failure to name the step; only the put "on"
    // moved the pillow, so the bed is its container at the end.
    for (const auto& step : steps) EXPECT_EQ(Run(step.command), step.shown) << step.shown[0];
    EXPECT_EQ(pillow->Container, bed);
}

}  // namespace
}  // namespace FablewrightEngine::Testing
