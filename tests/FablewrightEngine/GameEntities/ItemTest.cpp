// Tests of the base world object: descriptions, word matching, flags, per-item flags, the
// reasons a fixed object gives, its saved record and the check after a restore.
#include <gtest/gtest.h>

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameStateData.h"
#include "FablewrightEngine/Utils/Errors.h"
#include "tests/FablewrightEngine/GameEntities/ItemTestWorld.h"

namespace FablewrightEngine::Testing {
namespace {

using Texts = std::vector<std::string>;

// Runs on the same shared item world as the command tests.
class ItemTest : public ItemTestWorld {};

// The butler of a game names himself differently; every message must follow.
class Renamed : public Item {
public:
    using Item::Item;
    // Only the getter is overridden; the ShortDescription field stays "butler". The test therefore
    // proves that messages read through GetShortDescription.
    std::string GetShortDescription() const override { return "old butler"; }
};

TEST(ItemDescriptionTest, ArticleFollowsTheFirstCharacter)
{
    struct Case {
        std::string shortDescription, aDesc, theDesc;
    };
    // The article depends only on the first character: lower-case vowels such as in "eighth" and
    // "umbrella" get "an", while "Emerald", starting with a capital E, gets "a".
    const Case cases[] = {
        {"eighth candle sconce", "an eighth candle sconce", "the eighth candle sconce"},
        {"doormat", "a doormat", "the doormat"},
        {"umbrella", "an umbrella", "the umbrella"},
        {"Emerald", "a Emerald", "the Emerald"},
        {"", "a ", "the "},
    };
    for (const Case& c : cases) {
        // Built directly outside the world, since only the short description matters here.
        Item item("x");
        item.ShortDescription = c.shortDescription;
        EXPECT_EQ(item.ADesc(), c.aDesc) << c.shortDescription;
        EXPECT_EQ(item.TheDesc(), c.theDesc) << c.shortDescription;
    }
}

TEST_F(ItemTest, AnOverriddenShortDescriptionReachesEveryMessage)
{
    Renamed& butler = Make<Renamed>("Butler", "butler", &Hall(), {"butler"});
    butler.LongDescription = "A tall man.";
    // The article is chosen from the overridden text "old butler", not from the stored field.
    EXPECT_EQ(butler.ADesc(), "an old butler");
    EXPECT_EQ(Said([&] { butler.OnRead(); }),
              Texts{"The old butler is not something you can read."});
    EXPECT_EQ(Said([&] { butler.OnSearch(); }),
              Texts{"You find nothing special about the old butler."});
    EXPECT_EQ(Said([&] { butler.OnLookAt(); }), Texts{"A tall man."});
}

TEST_F(ItemTest, MatchesItsNounWithAnySubsetOfItsAdjectives)
{
    // Adjectives are given in the order wooden, kitchen, and the indices read below depend on that
    // order.
    Item& drawer =
        Make("KitchenDrawer", "kitchen drawer", &Hall(), {"drawer"}, {"wooden", "kitchen"});
    GameDictionary& words = *GameContext::Instance().Dictionary;
    const int32_t noun = drawer.Nouns->at(0);
    const int32_t wooden = drawer.Adjectives->at(0);
    const int32_t kitchen = drawer.Adjectives->at(1);
    // Words the drawer lacks, registered so the cases can use valid ids.
    const int32_t narrow = words.AddAdjective("narrow");
    const int32_t otherNoun = words.AddNoun("table");

    struct Case {
        int32_t noun;
        std::vector<int32_t> adjectives;
        bool matches;
    };
    // Any subset of the drawer's adjectives in any order, repeats included, still matches. A
    // single foreign adjective, or a different noun, fails.
    const Case cases[] = {
        {noun, {}, true},
        {noun, {kitchen}, true},
        {noun, {wooden, kitchen}, true},
        {noun, {kitchen, wooden}, true},
        {noun, {kitchen, kitchen}, true},
        {noun, {narrow}, false},
        {noun, {kitchen, narrow}, false},
        {otherNoun, {}, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(drawer.Matches(cases[i].noun, cases[i].adjectives), cases[i].matches) << i;
}

TEST(ItemMatchingTest, AbsentWordsMatchNothingOrOnlyBareNouns)
{
    // An item with no noun list matches no noun.
    Item unregistered("x");
    EXPECT_FALSE(unregistered.Matches(5, {}));

    Item nounsOnly("y");
    // Nouns set but no adjective list: the bare noun matches, and any adjective makes it fail.
    nounsOnly.Nouns = std::vector<int32_t>{5};
    EXPECT_TRUE(nounsOnly.Matches(5, {}));
    EXPECT_FALSE(nounsOnly.Matches(5, {6}));
}

TEST(ItemFlagsTest, HasFlagAndHasStateAreAnyOfTests)
{
    Item item("x");
    item.Flags = ItemFlags::Silent;
    // HasFlag is true if any one of the given bits is set, so asking with None is false.
    EXPECT_TRUE(item.HasFlag(ItemFlags::Fixed | ItemFlags::Silent));
    EXPECT_FALSE(item.HasFlag(ItemFlags::Fixed));
    EXPECT_FALSE(item.HasFlag(ItemFlags::None));

    item.SetState(ItemState::Closed | ItemState::Locked);
    // Clears only Locked and leaves Closed set.
    item.UnsetState(ItemState::Locked);
    EXPECT_EQ(item.State, ItemState::Closed);
    // HasState is an any-of test as well: Locked together with Closed is true because of Closed.
    EXPECT_TRUE(item.HasState(ItemState::Locked | ItemState::Closed));
    EXPECT_FALSE(item.HasState(ItemState::Locked));
}

TEST_F(ItemTest, PerItemFlagsAreGameFlagsNamedAfterTheObject)
{
    Item& journal = Make("Journal", "journal", &Hall(), {"journal"});
    // The name is "__$_", then the object's id, a dot and the flag.
    EXPECT_EQ(journal.GetItemSpecificFlagName("Hot"), "__$_Journal.Hot");
    EXPECT_FALSE(journal.HasItemFlag("PickedUp"));

    journal.SetItemFlag("PickedUp");
    EXPECT_TRUE(State().HasGameFlag("__$_Journal.PickedUp"));
    EXPECT_TRUE(journal.HasItemFlag("PickedUp"));

    // Unsetting keeps a stored entry set to false rather than removing it, as the Find below
    // shows.
    journal.UnsetItemFlag("PickedUp");
    EXPECT_FALSE(journal.HasItemFlag("PickedUp"));
    const bool* stored = State().Flags().Find("__$_Journal.PickedUp");
    ASSERT_NE(stored, nullptr);
    EXPECT_FALSE(*stored);
    // A flag that was never set reads as false.
    EXPECT_FALSE(journal.HasItemFlag("Hot"));
}

TEST_F(ItemTest, FixedObjectsGiveTheFirstReasonThatApplies)
{
    struct Case {
        ItemFlags flags;
        std::string message;
    };
    // Cases in priority order: TooHeavy wins over OutOfReach and TooLarge over Useless. With no
    // reason flag, the passed suffix completes the generic sentence.
    const Case cases[] = {
        {ItemFlags::TooHeavy | ItemFlags::OutOfReach,
         "The anvil is way to heavy to be hauled around."},
        {ItemFlags::TooLarge | ItemFlags::Useless,
         "The anvil is too large to carry around comfortably."},
        {ItemFlags::OutOfReach, "The anvil is way too far away, no way you can touch it."},
        {ItemFlags::WouldMakeMess,
         "You don't really want to create a mess by moving the anvil around."},
        {ItemFlags::Useless, "The anvil seems pretty useless, no point in carrying it around."},
        {ItemFlags::None, "The anvil seems to be fixed in place and you can't take it."},
    };
    Item& anvil = Make("Anvil", "anvil", &Hall(), {"anvil"});
    for (const Case& c : cases) {
        anvil.Flags = ItemFlags::Fixed | c.flags;
        // The suffix only shows up in the generic sentence, the last case.
        EXPECT_EQ(Said([&] { anvil.SayFixedItem("you can't take it."); }), Texts{c.message});
    }
}

TEST_F(ItemTest, SavesItsStateAndContainerOnlyWhileInPlay)
{
    Item& cup = Make("Cup", "cup", &Hall(), {"cup"});
    cup.State = ItemState::Found | ItemState::Closed;
    // The record carries the state bits and the current container's id under the "container" key.
    GameObjectData placed = cup.Save();
    EXPECT_EQ(placed.ItemState, ItemState::Found | ItemState::Closed);
    ASSERT_NE(placed.ObjectState.Find("container"), nullptr);
    EXPECT_EQ(std::get<std::string>(*placed.ObjectState.Find("container")), "Hall");

    Hall().RemoveContent(cup);
    // Once removed from every container, the item saves no container key at all.
    EXPECT_FALSE(cup.Save().ObjectState.Contains("container"));

    GameObjectData restored;
    restored.ItemState = ItemState::Pulled;
    // RestoreItem takes the state bits from the record.
    cup.RestoreItem(State(), restored);
    EXPECT_EQ(cup.State, ItemState::Pulled);
}

TEST_F(ItemTest, ValidateStateChecksAndRepairsThePlace)
{
    Container& box = Make<Container>("Box", "box", &Hall(), {"box"});
    Item& cup = Make("Cup", "cup", &Hall(), {"cup"});
    // Builds a record with or without a container entry, to feed ValidateState.
    auto record = [](std::optional<ObjectStateValue> container) {
        GameObjectData data;
        if (container) data.ObjectState.Set("container", *container);
        return data;
    };

    // It passes only when the saved id exactly matches the current container's. "hall" differs in
    // case, "Box" is the wrong container, and a number is not an id.
    EXPECT_TRUE(cup.ValidateState(State(), record(std::string("Hall"))));
    EXPECT_FALSE(cup.ValidateState(State(), record(std::string("Box"))));
    EXPECT_FALSE(cup.ValidateState(State(), record(std::string("hall"))));
    EXPECT_FALSE(cup.ValidateState(State(), record(int64_t{7})));

    // Out of play when saved: the rebuilt world's placement is undone.
    box.AddContent(cup, true);
    // A record with no container passes and takes the cup out of where it is now.
    EXPECT_TRUE(cup.ValidateState(State(), record(std::nullopt)));
    EXPECT_EQ(cup.Container, nullptr);
    EXPECT_FALSE(box.Contains(cup));

    // Saved in a container but now in none.
    EXPECT_FALSE(cup.ValidateState(State(), record(std::string("Box"))));
}

TEST_F(ItemTest, TimedEventsReachTheOwner)
{
    struct Listener : Item {
        using Item::Item;
        void OnEvent(const std::string& name) override { heard.push_back(name); }
        std::vector<std::string> heard;
    };
    Listener& clock = Make<Listener>("Clock", "clock", &Hall(), {"clock"});
    // Schedules "Chime" for turn 1 under the clock's own prefixed event name.
    clock.SetTrigger("Chime", 1);
    EXPECT_TRUE(State().Events().Contains("__$_Clock.Chime"));
    // A direct trigger is delivered at once, ahead of the timed one.
    clock.TriggerEvent("Direct");
    State().CurrentTurn = 1;
    // Advancing to turn 1 and updating fires Chime, so the heard order is Direct then Chime.
    State().Update();
    EXPECT_EQ(clock.heard, (std::vector<std::string>{"Direct", "Chime"}));
}

struct Knife : Item {
    // FW_CLASS gives the class its ClassName, and Knife passes it to Item, so InternalId reads
    // "Knife".
    FW_CLASS(Knife)
    static constexpr WordsAttribute Words{"dull carving, knife"};
    Knife() : Item(ClassName) {}
};
struct SharpKnife : Knife {
    FW_CLASS(SharpKnife)
    static constexpr WordsAttribute Words = WordsAttribute::None();
    SharpKnife() {}
};
// Declares no class id of its own, so DeclaresClassId must be false even though its base declares
// one.
struct Unnamed : Knife {};
// Has no Words member, so GetWords gives nullopt. SharpKnife's None() gives an empty string
// instead.
struct NoWords : Item {
    FW_CLASS(NoWords)
    NoWords() : Item(ClassName) {}
};

TEST(ItemClassIdTest, ClassesNameThemselvesAndDeclareTheirWords)
{
    static_assert(DeclaresClassId<Knife>);
    static_assert(DeclaresClassId<SharpKnife>);
    static_assert(!DeclaresClassId<Unnamed>, "a class must not take its base's name");
    EXPECT_EQ(Knife().InternalId, "Knife");

    EXPECT_EQ(WordsAttribute::GetWords<Knife>(), "dull carving, knife");
    EXPECT_EQ(WordsAttribute::GetWords<SharpKnife>(), "");
    EXPECT_EQ(WordsAttribute::GetWords<NoWords>(), std::nullopt);

    SharpKnife sharp;
    Knife plain;
    // IsExactly compares the exact type: a SharpKnife passes dynamic_cast to Knife but is not
    // exactly a Knife, and null never matches.
    EXPECT_TRUE(IsExactly<Knife>(&plain));
    EXPECT_FALSE(IsExactly<Knife>(&sharp));
    EXPECT_TRUE(dynamic_cast<Knife*>(static_cast<Item*>(&sharp)) != nullptr);
    EXPECT_FALSE(IsExactly<Knife>(nullptr));
}

}  // namespace
}  // namespace FablewrightEngine::Testing
