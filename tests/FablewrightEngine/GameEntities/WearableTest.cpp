// Tests of wearables: putting on from wherever they lie, taking off, and leaving the player's
// hands while worn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FablewrightEngine/GameEntities/Actor.h"
#include "FablewrightEngine/GameEntities/Wearable.h"
#include "tests/FablewrightEngine/GameEntities/MechanismTestWorld.h"

namespace FablewrightEngine::Testing {
namespace {

// Checks wearing and taking off with a coat on the foyer floor, a scarf in a closed see-through
// cabinet and a butler holding a hat. Coat appends to hooks each time AfterBeingWorn or
// AfterTakenOff is called, so the tests can check that each hook fires once per change and in
// order. Commands go through Run, or through Typed to exercise the parser too. Each test checks
// the reply lines, whether the item is worn and what now holds it.
class Coat : public Wearable {
public:
    using Wearable::Wearable;
    std::vector<std::string> hooks;
    void AfterBeingWorn() override { hooks.push_back("worn"); }
    void AfterTakenOff() override { hooks.push_back("off"); }
};

class WearableTest : public MechanismTestWorld {
protected:
    void Build(GameState& state) override
    {
        Room& foyer = Foyer(state);
        // The 2 points for picking up let the first test show that wearing the coat awards none.
        Make<Coat>(state, &foyer, "coat", {"coat"}, {}, "Coat").ScoreForPickingUp = 2;
        Container& cabinet = Make<Container>(state, &foyer, "cabinet", {"cabinet"}, {}, "Cabinet");
        // Transparent lets the player see the scarf while Closed keeps it out of reach, which
        // gives the "cannot currently reach" reply.
        cabinet.Flags |= ItemFlags::Closable | ItemFlags::Transparent;
        cabinet.State |= ItemState::Closed;
        Make<Wearable>(state, &cabinet, "scarf", {"scarf"}, {}, "Scarf");
        // The butler is made with no container and then entered into the foyer, so the hat is held
        // by an actor present in the room.
        Actor& butler = Make<Actor>(state, nullptr, "butler", {"butler"}, {}, "Butler");
        Make<Wearable>(state, &butler, "hat", {"hat"}, {}, "Hat");
        butler.Enter(foyer, RoomDirections::None);
    }
    static Coat& TheCoat() { return Find<Coat>("Coat"); }
    static bool Worn(const std::string& id) { return Player().IsWorn(Find<Wearable>(id)); }
    Texts Wear(const std::string& id) { return Run(Command(AllVerbs::Wear, &Find<Wearable>(id))); }
    Texts TakeOff(const std::string& id)
    {
        // The typed "take coat off": Take with the preposition Off after the object.
        return Run(Command(AllVerbs::Take, &Find<Wearable>(id)).After(AllPrepositions::Off));
    }
};

TEST_F(WearableTest, WearsFromTheRoomAndTakesOff)
{
    EXPECT_EQ(Wear("Coat"), Texts{"You put on the coat."});
    EXPECT_TRUE(Worn("Coat"));
    // A worn item is held by the player, and taking it off below leaves it there too.
    EXPECT_EQ(TheCoat().Container, &Player());
    EXPECT_EQ(Wear("Coat"), Texts{"You are already wearing the coat!"});
    EXPECT_EQ(TakeOff("Coat"), Texts{"You take the coat off."});
    EXPECT_FALSE(Worn("Coat"));
    EXPECT_EQ(TheCoat().Container, &Player());
    EXPECT_EQ(TakeOff("Coat"), Texts{"You are not wearing the coat!"});
    // Carried but not worn: the player's own hands let it go to be worn.
    EXPECT_EQ(Wear("Coat"), Texts{"You put on the coat."});
    EXPECT_TRUE(Worn("Coat"));
    // Three changes give three hook calls; the refused second wear and second take-off add none.
    EXPECT_EQ(TheCoat().hooks, (std::vector<std::string>{"worn", "off", "worn"}));
    EXPECT_EQ(TheCoat().Flags, ItemFlags::Wearable);
    // Wearing is no take: it awards no score for picking up.
    EXPECT_EQ(State().CurrentScore, 0);
}

TEST_F(WearableTest, DroppingWornTakesItOffFirst)
{
    Wear("Coat");
    // Dropping a worn coat shows the take-off first, then the drop, and the coat ends up in the
    // foyer.
    EXPECT_EQ(Run(Command(AllVerbs::Drop, &TheCoat())),
              (Texts{"You take the coat off.", "You drop the coat"}));
    EXPECT_FALSE(Worn("Coat"));
    EXPECT_EQ(TheCoat().Container, &Foyer());
    EXPECT_EQ(TheCoat().hooks, (std::vector<std::string>{"worn", "off"}));
}

TEST_F(WearableTest, WhatItsHolderKeepsCannotBeWorn)
{
    EXPECT_EQ(Wear("Scarf"), Texts{"You cannot currently reach the scarf."});
    EXPECT_FALSE(Worn("Scarf"));
    EXPECT_EQ(Find<Wearable>("Scarf").Container, &Find<Container>("Cabinet"));

    EXPECT_EQ(Wear("Hat"), Texts{"The butler refuses to give you the hat"});
    EXPECT_FALSE(Worn("Hat"));
    EXPECT_EQ(Find<Wearable>("Hat").Container, &Find<Actor>("Butler"));

    // Opening the cabinet is all that changes; the same wear now moves the scarf from the cabinet
    // to the player.
    Find<Container>("Cabinet").UnsetState(ItemState::Closed);
    EXPECT_EQ(Wear("Scarf"), Texts{"You put on the scarf."});
    EXPECT_TRUE(Worn("Scarf"));
    EXPECT_EQ(Find<Wearable>("Scarf").Container, &Player());
}

TEST_F(WearableTest, TypedWearingAndTakingOff)
{
    const struct {
        std::string line;
        Texts shown;
    } steps[] = {
        {"wear coat", {"You put on the coat."}},
        {"take coat off", {"You take the coat off."}},
        {"take off coat", {"You are not wearing the coat!"}},
        {"wear coat", {"You put on the coat."}},
        {"drop coat", {"You take the coat off.", "You drop the coat"}},
        {"wear hat", {"The butler refuses to give you the hat"}},
        {"wear scarf", {"You cannot currently reach the scarf."}},
    };
    // Streaming the line makes a failure name the command that went wrong.
    for (const auto& step : steps) EXPECT_EQ(Typed(step.line), step.shown) << step.line;
    // Two wears and two take-offs; the refused "take off coat" adds nothing.
    EXPECT_EQ(TheCoat().hooks, (std::vector<std::string>{"worn", "off", "worn", "off"}));
}

}  // namespace
}  // namespace FablewrightEngine::Testing
