// Tests of the operations that create and register objects and adjust them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "FablewrightEngine/Dialog/ActorDialog.h"
#include "FablewrightEngine/FluentGameDSL/DSL.h"
#include "FablewrightEngine/GameEntities/CommonItems/Bed.h"
#include "FablewrightEngine/GameEntities/CommonItems/WaterTap.h"
#include "FablewrightEngine/GameEntities/Container.h"
#include "FablewrightEngine/GameEntities/Prop.h"
#include "FablewrightEngine/GameEntities/ReadableProp.h"
#include "FablewrightEngine/Utils/Errors.h"
#include "tests/FablewrightEngine/FluentGameDSL/DslTestWorld.h"

namespace FablewrightEngine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Adds nothing to DslTestWorld; each test works on the game state that fixture gives it.
class DSLTest : public DslTestWorld {};

TEST_F(DSLTest, IdsFromShortDescriptionsTakeTheNextFreeSuffix)
{
    std::vector<std::string> ids;
    for (int i = 0; i < 3; ++i) {
        // The id comes from the short description: the first is "painting" as it stands, then
        // "painting2" and "painting3".
        ids.push_back(DSL::CreateProp(State(), "painting", "A painting.", "painting")->InternalId);
    }
    EXPECT_THAT(ids, ElementsAre("painting", "painting2", "painting3"));

    // The suffix goes on the candidate itself, ids of other kinds count, and case matters.
    DSL::CreateItem(State(), "key", "key", "", "key");
    DSL::CreateItem(State(), "key2", "key", "", "key");
    // "key" and "key2" are taken, so the next free suffix is 3. The suffix is tried on "key"
    // itself, not on "key2", and the container below gets "key3" even though the taken ids belong
    // to items.
    EXPECT_EQ(DSL::CreateUniqueInternalId(State(), "key"), "key3");
    EXPECT_EQ(DSL::CreateContainer(State(), "key", "", "key")->InternalId, "key3");
    // Case matters, so "Key" is free. "key22" is free as it stands, so no suffix is added.
    EXPECT_EQ(DSL::CreateUniqueInternalId(State(), "Key"), "Key");
    EXPECT_EQ(DSL::CreateUniqueInternalId(State(), "key22"), "key22");
}

TEST_F(DSLTest, EngineClassesAreCreatedWithTheirFlagsTextsAndWords)
{
    // Without a comma, every word is a noun.
    Item* doormat = DSL::CreateItem(State(), "doormat", "A mat.", "mat doormat");
    // The words before the comma become adjectives and those after it become nouns: "wide red,
    // stairs" gives adjectives wide and red and the noun stairs.
    Prop* stairs = DSL::CreateProp(State(), "stairs", "Red stairs.", "wide red, stairs");
    ReadableProp* label = DSL::CreateReadableProp(State(), "Label1", "label", "A label.",
                                                  "It says: fragile.", "label");
    Container* cupboard = DSL::CreateContainer(State(), "cupboard", "A cupboard.", "cupboard");

    EXPECT_EQ(doormat->InternalId, "doormat");
    // Each kind brings its own default flags: a plain item None, props and readable props Fixed
    // and Silent, containers InContainer and Silent.
    EXPECT_EQ(doormat->Flags, ItemFlags::None);
    EXPECT_EQ(doormat->LongDescription, "A mat.");
    EXPECT_THAT(Spell(doormat->Nouns), ElementsAre("mat", "doormat"));
    EXPECT_THAT(Spell(doormat->Adjectives), IsEmpty());

    EXPECT_EQ(stairs->Flags, ItemFlags::Fixed | ItemFlags::Silent);
    EXPECT_EQ(stairs->ShortDescription, "stairs");
    EXPECT_THAT(Spell(stairs->Adjectives), ElementsAre("wide", "red"));

    EXPECT_EQ(label->InternalId, "Label1");
    EXPECT_EQ(label->ShortDescription, "label");
    EXPECT_EQ(label->Flags, ItemFlags::Fixed | ItemFlags::Silent);
    EXPECT_EQ(label->ReadDescription, "It says: fragile.");

    EXPECT_EQ(cupboard->Flags, ItemFlags::InContainer | ItemFlags::Silent);

    // Items() keeps creation order.
    EXPECT_THAT(State().Items(), ElementsAre(doormat, stairs, label, cupboard));
    EXPECT_EQ(State().Find<Item>("Label1"), label);
}

TEST_F(DSLTest, CommonItemsAreFactoryMadeOrdinaryItems)
{
    std::vector<std::string> asked;
    WaterTap* tap =
        DSL::CreateCommonItem<WaterTap>(State(), "KitchenTap", "tap", "A tap.",
                                        "hot cold,tap watertap", [&asked](const std::string& id) {
                                            asked.push_back(id);
                                            return std::make_unique<WaterTap>(id);
                                        });
    Bed* bed = DSL::CreateBed(State(), "MaidsRoom_Bed", "bed", "A narrow bed.", "narrow, bed");

    // The factory is called exactly once, with the given id.
    EXPECT_THAT(asked, ElementsAre("KitchenTap"));
    EXPECT_EQ(tap->InternalId, "KitchenTap");
    EXPECT_EQ(tap->ShortDescription, "tap");
    EXPECT_EQ(tap->LongDescription, "A tap.");
    EXPECT_EQ(tap->Flags, ItemFlags::Fixed | ItemFlags::Silent);
    EXPECT_THAT(Spell(tap->Adjectives), ElementsAre("hot", "cold"));
    EXPECT_THAT(Spell(tap->Nouns), ElementsAre("tap", "watertap"));

    EXPECT_EQ(bed->InternalId, "MaidsRoom_Bed");
    EXPECT_EQ(bed->LongDescription, "A narrow bed.");
    EXPECT_EQ(bed->Flags,
              ItemFlags::OnContainer | ItemFlags::Silent | ItemFlags::TooHeavy | ItemFlags::Fixed);

    EXPECT_THAT(State().Items(), ElementsAre(tap, bed));
    // Common items end up registered as ordinary items, so the CommonItems() map stays empty.
    EXPECT_TRUE(State().CommonItems().Empty());

    // A factory that returns null is an InvalidOperationError, and nothing is registered under the
    // id.
    EXPECT_THROW(DSL::CreateCommonItem<WaterTap>(
                     State(), "NoTap", "tap", "", "tap",
                     [](const std::string&) { return std::unique_ptr<WaterTap>(); }),
                 InvalidOperationError);
    EXPECT_FALSE(State().AllGameObjects().Contains("NoTap"));
}

TEST_F(DSLTest, GameClassesAreCreatedWithTheWordsTheyDeclare)
{
    // Constructed is a static counter, so it is reset here to count only this test's knives.
    CarvingKnife::Constructed = 0;
    CarvingKnife* knife = DSL::CreateItem<CarvingKnife>(State());
    EXPECT_EQ(CarvingKnife::Constructed, 1);
    EXPECT_EQ(knife->InternalId, "CarvingKnife");
    EXPECT_THAT(Spell(knife->Adjectives), ElementsAre("dull", "carving"));
    EXPECT_THAT(Spell(knife->Nouns), ElementsAre("knife"));

    Shadow* shadow = DSL::CreateItem<Shadow>(State());
    // Shadow is created with empty word lists, and no error is raised.
    EXPECT_THAT(Spell(shadow->Nouns), IsEmpty());
    EXPECT_THAT(Spell(shadow->Adjectives), IsEmpty());

    // Given words replace the class's own, and serve a class that has none.
    Pebble* pebble = DSL::CreateItem<Pebble>(State(), "small, pebble stone");
    EXPECT_THAT(Spell(pebble->Nouns), ElementsAre("pebble", "stone"));
    EXPECT_THAT(Spell(pebble->Adjectives), ElementsAre("small"));

    // Doors and actors are items too.
    Butler* butler = DSL::CreateItem<Butler>(State(), "old, butler james");
    PantryDoor* door = DSL::CreateItem<PantryDoor>(State());
    EXPECT_THAT(Spell(butler->Nouns), ElementsAre("butler", "james"));
    EXPECT_THAT(State().Items(), ElementsAre(knife, shadow, pebble, butler, door));
    EXPECT_THAT(State().Rooms(), IsEmpty());
}

TEST_F(DSLTest, AClassWithoutWordsOfItsOwnCannotBeCreatedWithoutWords)
{
    CarvingKnife::Constructed = 0;
    // The unary plus turns each captureless lambda into a plain function pointer, so the
    // initializer list has a single element type.
    for (auto create : {+[] { DSL::CreateItem<Pebble>(State()); },
                        +[] { DSL::CreateItem<BentKnife>(State()); }}) {
        try {
            create();
            ADD_FAILURE() << "no error";
        } catch (const InvalidOperationError& error) {
            EXPECT_STREQ(error.what(), "Could not determine words for object!");
        }
    }
    // The counter stays 0 through both failed creations, and no object is registered.
    EXPECT_EQ(CarvingKnife::Constructed, 0);
    EXPECT_TRUE(State().AllGameObjects().Empty());
}

TEST_F(DSLTest, AnIdCreatedAgainIsAnAuthoringError)
{
    DSL::CreateItem<CarvingKnife>(State());
    // Creating the same class twice repeats its id and throws.
    EXPECT_THROW(DSL::CreateItem<CarvingKnife>(State()), InvalidOperationError);
    DSL::CreateProp(State(), "Sconces", "candle sconces", "", "sconces");
    // An id clashes across kinds: a prop's id cannot be reused for a container.
    EXPECT_THROW(DSL::CreateContainer(State(), "Sconces", "sconces", "", "sconces"),
                 InvalidOperationError);
}

TEST_F(DSLTest, RoomsAreRegisteredAsRoomsWithoutWords)
{
    // A room's id is its class name, and its Nouns optional is left empty.
    Pantry* pantry = DSL::CreateRoom<Pantry>(State());
    EXPECT_EQ(pantry->InternalId, "Pantry");
    EXPECT_THAT(State().Rooms(), ElementsAre(pantry));
    EXPECT_THAT(State().Items(), IsEmpty());
    EXPECT_FALSE(pantry->Nouns.has_value());
}

TEST_F(DSLTest, FlagOperationsChangeOnlyTheirFlagsAndKeepTheClass)
{
    Prop* mansion = DSL::CreateProp(State(), "mansion", "", "mansion");
    // The flag operations return their argument with its static type kept, so they chain; the
    // static_assert checks at compile time that a Prop* comes back.
    auto* same = DSL::WithEntryDirection(DSL::WithFlags(mansion, ItemFlags::TooLarge),
                                         RoomDirections::South);
    static_assert(std::is_same_v<decltype(same), Prop*>);
    EXPECT_EQ(same, mansion);
    // WithFlags adds TooLarge to the prop's default Fixed and Silent.
    EXPECT_EQ(mansion->Flags, ItemFlags::Fixed | ItemFlags::Silent | ItemFlags::TooLarge);
    EXPECT_EQ(mansion->EntryDirection, RoomDirections::South);

    Container* box = DSL::CreateContainer(State(), "box", "", "box");
    // Only the named flags are cleared. Fixed was never set on a container, and clearing it
    // changes nothing.
    DSL::WithoutFlags(box, ItemFlags::Silent | ItemFlags::Fixed);
    EXPECT_EQ(box->Flags, ItemFlags::InContainer);

    Item* toilet = DSL::AsDecoration(DSL::CreateItem(State(), "toilet", "", "toilet"));
    EXPECT_EQ(toilet->Flags, ItemFlags::Fixed | ItemFlags::Silent);
    Item* piano = DSL::AsUseless(DSL::CreateItem(State(), "piano", "", "piano"));
    // AsUseless adds Fixed and Useless without Silent. On the mansion below it keeps Silent and
    // TooLarge, so it adds flags rather than replacing them.
    EXPECT_EQ(piano->Flags, ItemFlags::Fixed | ItemFlags::Useless);
    DSL::AsUseless(mansion);
    EXPECT_EQ(mansion->Flags,
              ItemFlags::Fixed | ItemFlags::Silent | ItemFlags::TooLarge | ItemFlags::Useless);
}

TEST_F(DSLTest, AddContainedItemMovesTheItemOutOfItsPreviousContainer)
{
    Container* shelf = DSL::CreateContainer(State(), "shelf", "", "shelf");
    Container* drawer = DSL::CreateContainer(State(), "drawer", "", "drawer");
    CarvingKnife* knife = DSL::CreateItem<CarvingKnife>(State());

    // The returned container is what makes the nested calls in BuildScullery work.
    EXPECT_EQ(DSL::AddContainedItem(shelf, knife), shelf);
    // Moving the knife into the drawer also takes it out of the shelf.
    DSL::AddContainedItem(drawer, knife);
    EXPECT_EQ(knife->Container, drawer);
    EXPECT_FALSE(shelf->Contains(*knife));
    EXPECT_THAT(*drawer->Contents, ElementsAre(knife));

    // An actor carries what it is given.
    Butler* butler = DSL::AddContainedItem(DSL::CreateItem<Butler>(State()), knife);
    EXPECT_TRUE(butler->Has(*knife));
}

TEST_F(DSLTest, WithDialogLinksTheActorAndItsScript)
{
    std::unique_ptr<ActorDialog> script = ActorDialog::Load(":start\nbutler: Good day.\nexit\n");
    // The raw pointer is kept before ownership of the script moves into WithDialog, so the links
    // can be compared afterwards.
    ActorDialog* dialog = script.get();
    Butler* butler = DSL::WithDialog(DSL::CreateItem<Butler>(State()), std::move(script));
    EXPECT_EQ(butler->Dialog(), dialog);
    // The link runs both ways: the butler knows its dialog, and the dialog knows its actor.
    EXPECT_EQ(dialog->Actor, butler);
}

TEST_F(DSLTest, AMissingObjectIsAnErrorNotACrash)
{
    // A typed null pointer is used so the template calls resolve. A null passed as either argument
    // throws rather than being dereferenced.
    Container* none = nullptr;
    Item* knife = DSL::CreateItem<CarvingKnife>(State());
    EXPECT_THROW(DSL::WithFlags(none, ItemFlags::Fixed), InvalidOperationError);
    EXPECT_THROW(DSL::AddContainedItem(none, knife), InvalidOperationError);
    EXPECT_THROW(DSL::AddContainedItem(DSL::CreateContainer(State(), "bag", "", "bag"), none),
                 InvalidOperationError);
}

}  // namespace
}  // namespace FablewrightEngine::Testing
