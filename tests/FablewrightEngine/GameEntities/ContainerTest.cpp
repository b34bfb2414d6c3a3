// Tests of containers: holding and moving, what can be seen and taken out, the listing of
// contents, opening and closing, looking under and behind, and saved contents.
#include <gtest/gtest.h>

#include "FablewrightEngine/GameEntities/Door.h"
#include "FablewrightEngine/GameStateData.h"
#include "FablewrightEngine/Utils/Errors.h"
#include "tests/FablewrightEngine/GameEntities/ItemTestWorld.h"

namespace FablewrightEngine::Testing {
namespace {

using Texts = std::vector<std::string>;
using Items = std::vector<Item*>;

// The fixture adds nothing to ItemTestWorld, whose Make, Hall, Said and State helpers the tests
// below use.
class ContainerTest : public ItemTestWorld {};

// The holding tests use free-standing objects outside any game state, so no room and no output are
// involved.
TEST(ContainerHoldingTest, AddingKeepsOneEntryAndMovesOutOfTheOldPlace)
{
    Container shelf("Shelf"), box("Box");
    Item cup("Cup"), pen("Pen");
    // A new container holds things inside it and has no list at all until the first add, so every
    // query on it answers false.
    EXPECT_EQ(box.Flags, ItemFlags::InContainer | ItemFlags::Silent);
    EXPECT_FALSE(box.Contents.has_value());
    EXPECT_FALSE(box.Contains(cup));
    EXPECT_FALSE(box.CanRemoveContent(cup));
    EXPECT_FALSE(box.CanSeeContent(cup));
    EXPECT_FALSE(box.CanSeeContent());

    box.AddContent(cup, true);
    box.AddContent(pen, true);
    // Adding the cup a second time keeps a single entry and leaves the order {cup, pen} as it was.
    box.AddContent(cup, true);
    EXPECT_EQ(*box.Contents, (Items{&cup, &pen}));
    EXPECT_EQ(cup.Container, &box);

    // With removal requested, the add to the shelf also takes the cup out of the box.
    shelf.AddContent(cup, true);
    EXPECT_EQ(*box.Contents, Items{&pen});
    EXPECT_EQ(cup.Container, &shelf);

    // Without removal the object stands in both lists, named by the newer container.
    box.AddContent(cup, false);
    EXPECT_TRUE(shelf.Contains(cup));
    EXPECT_TRUE(box.Contains(cup));
    EXPECT_EQ(cup.Container, &box);

    // Removing from a container that does not hold it still takes it out of play.
    box.RemoveContent(pen);
    shelf.RemoveContent(pen);
    EXPECT_EQ(pen.Container, nullptr);
    // The cup is still listed here because the add without removal kept it in the box.
    EXPECT_EQ(*box.Contents, Items{&cup});

    // An emptied container keeps its (empty) list.
    box.RemoveContent(cup);
    // ASSERT rather than EXPECT, because the next line dereferences the optional and must not run
    // if it is empty.
    ASSERT_TRUE(box.Contents.has_value());
    EXPECT_TRUE(box.Contents->empty());
}

// The chain is box, then bag, then purse: the box may not hold itself, nor go into the purse two
// levels below it, and the check applies with or without removal.
TEST(ContainerHoldingTest, RefusesToHoldItselfAtAnyDepth)
{
    Container box("Box"), bag("Bag"), purse("Purse"), crate("Crate");
    box.AddContent(bag, true);
    bag.AddContent(purse, true);
    EXPECT_THROW(box.AddContent(box, true), InvalidOperationError);
    EXPECT_THROW(purse.AddContent(box, true), InvalidOperationError);
    EXPECT_THROW(bag.AddContent(box, false), InvalidOperationError);
    // The member is qualified because, inside Container, the name Container finds the class itself
    // and hides the base member.
    EXPECT_EQ(box.Item::Container, nullptr);
    // The refused adds did not even create an empty list in the purse.
    EXPECT_FALSE(purse.Contents.has_value());

    // The box can still go into a container that is not inside it.
    crate.AddContent(box, true);
    EXPECT_EQ(box.Item::Container, &crate);
}

TEST(ContainerVisibilityTest, ClosedSecretAndTransparentContents)
{
    struct Case {
        ItemFlags containerFlags;
        ItemState containerState;
        ItemFlags itemFlags;
        ItemState itemState;
        bool seen, removable;
    };
    using F = ItemFlags;
    using S = ItemState;
    // Each row gives container flags and state, item flags and state, then whether the item is
    // seen and whether it is removable; a closed transparent box shows but blocks removal, and a
    // secret item stays hidden until Found yet is removable.
    const Case cases[] = {
        {F::None, S::None, F::None, S::None, true, true},
        {F::Closable, S::None, F::None, S::None, true, true},
        {F::Closable, S::Closed, F::None, S::None, false, false},
        {F::Closable | F::Transparent, S::Closed, F::None, S::None, true, false},
        // Closed matters only for a closable container.
        {F::None, S::Closed, F::None, S::None, true, true},
        {F::None, S::None, F::Secret, S::None, false, true},
        {F::None, S::None, F::Secret, S::Found, true, true},
        {F::Closable | F::Transparent, S::Closed, F::Secret, S::Found, true, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // A fresh box and thing for each row, so no row sees another's state.
        Container box("Box");
        Item thing("Thing");
        box.Flags = c.containerFlags;
        box.State = c.containerState;
        thing.Flags = c.itemFlags;
        thing.State = c.itemState;
        box.AddContent(thing, true);
        EXPECT_EQ(box.CanSeeContent(thing), c.seen) << i;
        // With one thing in the box, the argument-free check agrees with the per-item answer in
        // every row.
        EXPECT_EQ(box.CanSeeContent(), c.seen) << i;
        EXPECT_EQ(box.CanRemoveContent(thing), c.removable) << i;
        // Reaching follows removal in each row, not sight.
        EXPECT_EQ(box.CanReachContent(thing), c.removable) << i;
    }
}

TEST_F(ContainerTest, ListsContentsWithTheOpeningOfItsKind)
{
    struct Case {
        ItemFlags kind;
        std::vector<std::string> things;
        Texts expected;
    };
    using F = ItemFlags;
    // Several items read "a cup, a saucer and a spoon"; with more than one kind flag, Under wins
    // over On, Behind over On and In, and In over On; no flag gives "You see", and an empty table
    // prints nothing.
    const Case cases[] = {
        {F::OnContainer, {"cup"}, {"On the table you see a cup."}},
        {F::OnContainer, {"cup", "saucer"}, {"On the table you see a cup and a saucer."}},
        {F::OnContainer,
         {"cup", "saucer", "spoon"},
         {"On the table you see a cup, a saucer and a spoon."}},
        {F::InContainer, {"apple"}, {"In the table you see a apple."}},
        {F::OnContainer | F::UnderContainer, {"cup"}, {"Under the table you see a cup."}},
        {F::OnContainer | F::InContainer | F::BehindContainer,
         {"cup"},
         {"Behind the table you see a cup."}},
        {F::OnContainer | F::InContainer, {"cup"}, {"In the table you see a cup."}},
        {F::None, {"cup"}, {"You see a cup."}},
        {F::OnContainer, {}, {}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The index makes each table's id distinct.
        Container table("Table" + std::to_string(i));
        table.ShortDescription = "table";
        table.Flags = cases[i].kind;
        // The unique_ptrs keep each item at a fixed address as the vector grows, since the table
        // holds pointers to them.
        std::vector<std::unique_ptr<Item>> things;
        for (const std::string& name : cases[i].things) {
            things.push_back(std::make_unique<Item>(name));
            things.back()->ShortDescription = name;
            table.AddContent(*things.back(), true);
        }
        EXPECT_EQ(Said([&] { table.DescribeContents(); }), cases[i].expected) << i;
    }
}

TEST_F(ContainerTest, ListingLeavesOutSilentThingsAndActorsButNotHiddenOnes)
{
    // The renamed table shows that listings use the plain short descriptions.
    struct Renamed : Container {
        using Container::Container;
        std::string GetShortDescription() const override { return "grand table"; }
    };
    Renamed& table = Make<Renamed>("Table", "table", &Hall(), {"table"});
    table.Flags = ItemFlags::OnContainer;
    // The cup is listed; the silent dust and the cat, an actor, are left out, while the secret
    // ring still appears.
    Make("Cup", "cup", &table, {"cup"});
    Make("Dust", "dust", &table, {"dust"}).Flags = ItemFlags::Silent;
    Make("Ring", "ring", &table, {"ring"}).Flags = ItemFlags::Secret;
    Make<Actor>("Cat", "cat", &table, {"cat"});
    EXPECT_EQ(Said([&] { table.DescribeContents(); }),
              Texts{"On the table you see a cup and a ring."});

    // The crate says nothing both before it has a list and when it holds only silent things.
    Container& empty = Make<Container>("Crate", "crate", &Hall(), {"crate"});
    EXPECT_EQ(Said([&] { empty.DescribeContents(); }), Texts{});
    Make("Lint", "lint", &empty, {"lint"}).Flags = ItemFlags::Silent;
    EXPECT_EQ(Said([&] { empty.DescribeContents(); }), Texts{});
}

TEST_F(ContainerTest, DescribeAddsTheContentsOrThatItIsClosed)
{
    Container& box = Make<Container>("Box", "box", &Hall(), {"box"});
    box.LongDescription = "A wooden box.";
    box.Flags = ItemFlags::InContainer | ItemFlags::Closable | ItemFlags::AnnounceOpenClosed;
    Make("Cup", "cup", &box, {"cup"});
    // A full description is the long description followed by the contents listing.
    EXPECT_EQ(Said([&] { box.Describe(true); }),
              (Texts{"A wooden box.", "In the box you see a cup."}));

    // Closed with AnnounceOpenClosed, the listing gives way to the closed line; without that flag
    // nothing follows the description; SilentContainer drops the listing even when open.
    box.State = ItemState::Closed;
    EXPECT_EQ(Said([&] { box.Describe(false); }), (Texts{"A wooden box.", "The box is closed."}));

    box.Flags = box.Flags & ~ItemFlags::AnnounceOpenClosed;
    EXPECT_EQ(Said([&] { box.Describe(false); }), Texts{"A wooden box."});

    box.State = ItemState::None;
    box.Flags = box.Flags | ItemFlags::SilentContainer;
    EXPECT_EQ(Said([&] { box.Describe(false); }), Texts{"A wooden box."});
}

TEST_F(ContainerTest, OpeningAndClosing)
{
    struct Case {
        ItemFlags flags;
        ItemState before;
        bool open;
        std::string text;
        ItemState after;
    };
    using F = ItemFlags;
    using S = ItemState;
    // Each row: flags, state before, open or close, the one line shown, state after. Opening
    // clears only Closed, so Closed|Locked becomes Locked when the chest is not Lockable; closing
    // a Lockable, Locked chest keeps Locked and adds Closed.
    const Case cases[] = {
        {F::None, S::Closed, true, "The chest cannot be opened.", S::Closed},
        {F::None, S::None, false, "The chest cannot be closed.", S::None},
        {F::Closable | F::Lockable, S::Closed | S::Locked, true, "The chest is locked.",
         S::Closed | S::Locked},
        {F::Closable, S::Closed | S::Locked, true, "You open the chest.", S::Locked},
        {F::Closable, S::Closed, true, "You open the chest.", S::None},
        {F::Closable, S::None, true, "The chest is already open.", S::None},
        {F::Closable | F::Lockable, S::Locked, false, "You close the chest.",
         S::Closed | S::Locked},
        {F::Closable, S::Closed, false, "The chest is already closed.", S::Closed},
    };
    // One chest serves every row; each row sets both Flags and State, so rows do not depend on one
    // another.
    Container& chest = Make<Container>("Chest", "chest", &Hall(), {"chest"});
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        chest.Flags = c.flags;
        chest.State = c.before;
        bool result = false;
        EXPECT_EQ(Said([&] { result = c.open ? chest.OnOpen() : chest.OnClose(); }), Texts{c.text})
            << i;
        // The handler returns true in every row, refusals included.
        EXPECT_TRUE(result) << i;
        EXPECT_EQ(chest.State, c.after) << i;
    }
}

TEST_F(ContainerTest, LookingUnderAndBehindDependsOnTheKind)
{
    Container& bed = Make<Container>("Bed", "bed", &Hall(), {"bed"});
    struct Case {
        ItemFlags flags;
        Texts under, behind;
    };
    // Only UnderContainer allows looking under and only BehindContainer allows looking behind; an
    // in-container refuses both, and searching answers exactly as looking does.
    const Case cases[] = {
        {ItemFlags::UnderContainer,
         {"You find nothing of interest under the bed."},
         {"You cannot look behind the bed."}},
        {ItemFlags::BehindContainer,
         {"You cannot look under the bed."},
         {"You find nothing of interest behind the bed."}},
        {ItemFlags::InContainer,
         {"You cannot look under the bed."},
         {"You cannot look behind the bed."}},
    };
    for (const Case& c : cases) {
        bed.Flags = c.flags;
        EXPECT_EQ(Said([&] { bed.OnLookUnder(); }), c.under);
        EXPECT_EQ(Said([&] { bed.OnSearchUnder(); }), c.under);
        EXPECT_EQ(Said([&] { bed.OnLookBehind(); }), c.behind);
        EXPECT_EQ(Said([&] { bed.OnSearchBehind(); }), c.behind);
    }
}

TEST_F(ContainerTest, SavesContentsOnceItHasAList)
{
    Container& box = Make<Container>("Box", "box", &Hall(), {"box"});
    // A box that never had anything added has no list, so no "contents" key is saved.
    EXPECT_FALSE(box.Save().ObjectState.Contains("contents"));

    Item& cup = Make("Cup", "cup", &box, {"cup"});
    Item& pen = Make("Pen", "pen", &box, {"pen"});
    // Contents are saved as item ids in list order, beside the id of the holding room.
    GameObjectData full = box.Save();
    EXPECT_EQ(full.GetArrayFromObjectState<std::string>("contents"),
              (std::vector<std::string>{"Cup", "Pen"}));
    EXPECT_EQ(std::get<std::string>(*full.ObjectState.Find("container")), "Hall");

    box.RemoveContent(cup);
    box.RemoveContent(pen);
    // Once the list exists it is saved even when empty, as an empty array.
    EXPECT_EQ(box.Save().GetArrayFromObjectState<std::string>("contents"),
              std::vector<std::string>{});
}

TEST_F(ContainerTest, RestoresContentsFromOtherContainers)
{
    Container& box = Make<Container>("Box", "box", &Hall(), {"box"});
    Item& cup = Make("Cup", "cup", &box, {"cup"});
    Item& pen = Make("Pen", "pen", &Hall(), {"pen"});

    GameObjectData data;
    data.ItemState = ItemState::Closed;
    // The record names Pen before Cup, yet the result is {cup, pen}: the already held cup keeps
    // its place and the pen is appended after leaving the hall.
    data.ObjectState.Set("contents", std::vector<std::string>{"Pen", "Cup"});
    box.RestoreItem(State(), data);
    EXPECT_EQ(box.State, ItemState::Closed);
    // The cup was already held and keeps its place; the pen is taken from the hall.
    EXPECT_EQ(*box.Contents, (Items{&cup, &pen}));
    EXPECT_EQ(pen.Container, &box);
    EXPECT_FALSE(Hall().Contains(pen));

    GameObjectData unknown;
    unknown.ObjectState.Set("contents", std::vector<std::string>{"Ghost"});
    // An id no object has throws KeyNotFoundError; a single string where an array is expected
    // throws DataError.
    EXPECT_THROW(box.RestoreItem(State(), unknown), KeyNotFoundError);

    GameObjectData noList;
    noList.ObjectState.Set("contents", std::string("Cup"));
    EXPECT_THROW(box.RestoreItem(State(), noList), DataError);
}

// A door stands in both rooms it joins; restoring either room must not take it from the other.
TEST_F(ContainerTest, RestoringKeepsADoorInEveryRoomItJoins)
{
    Room& porch = *State().AddRoom(std::make_unique<InsideRoom>("Porch"));
    Door& door = Make<Door>("FrontDoor", "front door", nullptr, {"door"});
    // Both adds skip removal, so the door stays in both rooms and its container is the porch, the
    // later one.
    Hall().AddContent(door, false);
    porch.AddContent(door, false);

    GameObjectData hallRecord = Hall().Save();
    GameObjectData doorRecord = door.Save();
    // The door's own record names only the porch, the later of the two adds.
    EXPECT_EQ(std::get<std::string>(*doorRecord.ObjectState.Find("container")), "Porch");
    // This stands for the hall having lost the door while the door still points at the porch.
    Hall().RemoveContent(door);
    door.Item::Container = &porch;

    // Restoring the hall's record puts the door back in the hall without taking it out of the
    // porch.
    Hall().RestoreItem(State(), hallRecord);
    EXPECT_TRUE(Hall().Contains(door));
    EXPECT_TRUE(porch.Contains(door));
    // A door's container is not checked: it names only one of its rooms.
    GameObjectData elsewhere;
    elsewhere.ObjectState.Set("container", std::string("Cellar"));
    // A door record naming a room that does not hold it is still accepted.
    EXPECT_TRUE(door.ValidateState(State(), elsewhere));
}

}  // namespace
}  // namespace FablewrightEngine::Testing
