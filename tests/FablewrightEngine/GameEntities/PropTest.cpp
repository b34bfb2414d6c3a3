// Tests of scenery, readable scenery and books: what can be read, taken and listed.
#include <gtest/gtest.h>

#include <string>

#include "FablewrightEngine/GameEntities/Book.h"
#include "FablewrightEngine/GameEntities/Prop.h"
#include "FablewrightEngine/GameEntities/ReadableProp.h"
#include "tests/FablewrightEngine/GameEntities/MechanismTestWorld.h"

namespace FablewrightEngine::Testing {
namespace {

// The foyer gets three things: a plain prop, a readable prop with a read text, and a book with a
// read text.
class PropTest : public MechanismTestWorld {
protected:
    void Build(GameState& state) override
    {
        Room& foyer = Foyer(state);
        Make<Prop>(state, &foyer, "statue", {"statue"}, {}, "Statue");
        Make<ReadableProp>(state, &foyer, "sign", {"sign"}, {}, "Sign").ReadDescription =
            "\"Mind the step.\"";
        Make<Book>(state, &foyer, "journal", {"journal"}, {}, "Journal").ReadDescription =
            "Day one: it rained.";
    }
};

TEST_F(PropTest, ReadsTakesAndRefuses)
{
    Item* statue = &Find<Prop>("Statue");
    Item* sign = &Find<ReadableProp>("Sign");
    Item* journal = &Find<Book>("Journal");
    // The steps run in order. The statue cannot be read, while the sign and the journal show their
    // read texts. Only the journal can be taken, it can still be read while carried, and dropping
    // it puts it back in the foyer.
    const struct {
        int32_t verb;
        Item* object;
        std::string shown;
    } steps[] = {
        {AllVerbs::Read, statue, "The statue is not something you can read."},
        {AllVerbs::Read, sign, "\"Mind the step.\""},
        {AllVerbs::Read, journal, "Day one: it rained."},
        {AllVerbs::Take, statue, "The statue seems to be fixed in place and you can't take it."},
        {AllVerbs::Take, sign, "The sign seems to be fixed in place and you can't take it."},
        {AllVerbs::Take, journal, "You take the journal."},
        {AllVerbs::Read, journal, "Day one: it rained."},
        {AllVerbs::Drop, journal, "You drop the journal"},
    };
    for (const auto& step : steps)
        EXPECT_EQ(Run(Command(step.verb, step.object)), Texts{step.shown}) << step.shown;
    EXPECT_EQ(journal->Container, &Foyer());
}

TEST_F(PropTest, OnlyTheBookIsListedWithTheRoom)
{
    // Prop and ReadableProp set Fixed and Silent themselves, while the book keeps no flags. That
    // is why Look below lists only the journal.
    EXPECT_EQ(Find<Prop>("Statue").Flags, ItemFlags::Fixed | ItemFlags::Silent);
    EXPECT_EQ(Find<ReadableProp>("Sign").Flags, ItemFlags::Fixed | ItemFlags::Silent);
    EXPECT_EQ(Find<Book>("Journal").Flags, ItemFlags::None);
    // A Look with no object goes to the player. It shows the title line, the description, then the
    // one listed item.
    EXPECT_EQ(Run(Command(AllVerbs::Look)),
              (Texts{"#Foyer", "A grand foyer.", "You see a journal here."}));
}

}  // namespace
}  // namespace FablewrightEngine::Testing
