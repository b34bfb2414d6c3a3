// Tests of exits declared by class, actors placed in rooms, and the container presets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FablewrightEngine/FluentGameDSL/ContainerDSL.h"
#include "FablewrightEngine/FluentGameDSL/DSL.h"
#include "FablewrightEngine/FluentGameDSL/RoomDSL.h"
#include "FablewrightEngine/GameEntities/Container.h"
#include "FablewrightEngine/GameEntities/Room.h"
#include "FablewrightEngine/Utils/Errors.h"
#include "tests/FablewrightEngine/FluentGameDSL/DslTestWorld.h"

namespace FablewrightEngine::Testing {
namespace {

using ::testing::ElementsAre;

// Takes its base's name: no exit may name it.
class Larder : public Pantry {};

// CanLeadTo holds only when NorthTo<T> compiles against an exit table, so the static_asserts below
// check which classes an exit may name at compile time and need no running test.
template <class T>
concept CanLeadTo = requires(Room::ExitTable& exits)
{
    RoomDSL::NorthTo<T>(exits);
};

// Both a room class and a door class may be an exit's destination.
static_assert(CanLeadTo<Pantry> && CanLeadTo<PantryDoor>);
// Larder inherits Pantry's class name because it declares no FW_CLASS of its own, so an exit
// naming it would really name Pantry, and the operation must not compile for it.
static_assert(!CanLeadTo<Larder>, "an exit must not take a base class's name");
static_assert(!CanLeadTo<CarvingKnife>, "exits lead to rooms and doors only");
// The same inherited name also keeps Larder from being a creatable class.
static_assert(!CreatableClass<Larder>);

using AddExitFunction = void (*)(Room::ExitTable&, ExitFlags);

// Each row pairs one direction operation, taken for Pantry as a plain function pointer with
// explicit flags, with the direction key it must write; name labels any failure.
struct DirectionCase {
    const char* name;
    AddExitFunction add;
    RoomDirections direction;
};

// Every one of the twelve operations adds exactly one exit under its own direction, names the
// class "Pantry" as the destination and passes the flags through; a second add in the same
// direction throws and leaves the table unchanged.
TEST(RoomDSLTest, EachDirectionOperationAddsItsOwnExitNamingTheClass)
{
    const std::vector<DirectionCase> cases = {
        {"NorthTo", &RoomDSL::NorthTo<Pantry>, RoomDirections::North},
        {"NorthEastTo", &RoomDSL::NorthEastTo<Pantry>, RoomDirections::NorthEast},
        {"EastTo", &RoomDSL::EastTo<Pantry>, RoomDirections::East},
        {"SouthEastTo", &RoomDSL::SouthEastTo<Pantry>, RoomDirections::SouthEast},
        {"SouthTo", &RoomDSL::SouthTo<Pantry>, RoomDirections::South},
        {"SouthWestTo", &RoomDSL::SouthWestTo<Pantry>, RoomDirections::SouthWest},
        {"WestTo", &RoomDSL::WestTo<Pantry>, RoomDirections::West},
        {"NorthWestTo", &RoomDSL::NorthWestTo<Pantry>, RoomDirections::NorthWest},
        {"InTo", &RoomDSL::InTo<Pantry>, RoomDirections::In},
        {"OutTo", &RoomDSL::OutTo<Pantry>, RoomDirections::Out},
        {"UpTo", &RoomDSL::UpTo<Pantry>, RoomDirections::Up},
        {"DownTo", &RoomDSL::DownTo<Pantry>, RoomDirections::Down},
    };
    for (const DirectionCase& c : cases) {
        // A fresh table for each row, so an exit left by an earlier row cannot hide a wrong key.
        Room::ExitTable exits;
        // Secret rather than None, so flags silently dropped by the operation would not pass as
        // the default.
        c.add(exits, ExitFlags::Secret);
        ASSERT_EQ(exits.Size(), 1u) << c.name;
        EXPECT_EQ(exits.begin()->first, c.direction) << c.name;
        EXPECT_EQ(exits.begin()->second.DestinationId, "Pantry") << c.name;
        EXPECT_EQ(exits.begin()->second.Flags, ExitFlags::Secret) << c.name;
        // The duplicate is rejected even though its flags differ; the next check shows the first
        // exit was not replaced or doubled.
        EXPECT_THROW(c.add(exits, ExitFlags::None), InvalidOperationError) << c.name;
        EXPECT_EQ(exits.Size(), 1u) << c.name;
    }
}

// Iteration follows insertion order: the expected strings give North as 1, In as 9 and West as 7,
// so 9 before 7 shows the table is not sorted by key. Two exits naming PantryDoor is also allowed.
TEST(RoomDSLTest, ExitsKeepTheirOrderAndMayShareADestination)
{
    Room::ExitTable exits;
    RoomDSL::NorthTo<PantryDoor>(exits);
    RoomDSL::InTo<PantryDoor>(exits);
    RoomDSL::WestTo<Pantry>(exits, ExitFlags::Silent);

    std::vector<std::string> seen;
    for (const auto& [direction, exit] : exits) {
        seen.push_back(std::to_string(static_cast<int>(direction)) + ":" + exit.DestinationId);
    }
    EXPECT_THAT(seen, ElementsAre("1:PantryDoor", "9:PantryDoor", "7:Pantry"));
    // NorthTo called without flags records ExitFlags::None.
    EXPECT_EQ(exits.Find(RoomDirections::North)->Flags, ExitFlags::None);
}

class PlacingDSLTest : public DslTestWorld {};

TEST_F(PlacingDSLTest, AddActorPutsTheActorInTheRoom)
{
    Pantry* pantry = DSL::CreateRoom<Pantry>(State());
    Butler* butler = DSL::CreateItem<Butler>(State());
    // AddActor returns the room it was given, so placements can be chained.
    EXPECT_EQ(RoomDSL::AddActor(pantry, butler, RoomDirections::None), pantry);
    EXPECT_EQ(butler->Location, pantry);
    EXPECT_THAT(*pantry->Contents, ElementsAre(butler));
    // A null actor is an authoring error, not a no-op.
    EXPECT_THROW(RoomDSL::AddActor(pantry, nullptr, RoomDirections::None), InvalidOperationError);
}

// before is the flag set put on the container first, so each row shows which flags a preset clears
// and which unrelated ones it keeps; flags and state are the expected results.
struct PresetCase {
    const char* name;
    std::function<Container*(Container*)> apply;
    ItemFlags before;
    ItemFlags flags;
    ItemState state;
};

TEST_F(PlacingDSLTest, ContainerPresetsSetExactlyTheirFlagsAndState)
{
    using F = ItemFlags;
    // hidden holds three flags that no surface preset sets, to see whether a preset keeps them:
    // ActAsSurface keeps them, while ActAsBox's expected flags show it drops them.
    const F hidden = F::SilentContainer | F::Transparent | F::Lockable;
    const std::vector<PresetCase> cases = {
        {"ActAsSurface", ContainerDSL::ActAsSurface<Container>,
         F::InContainer | F::UnderContainer | F::BehindContainer | hidden,
         F::OnContainer | F::Silent | F::Fixed | hidden, ItemState::None},
        {"ActAsBox", ContainerDSL::ActAsBox<Container>, F::OnContainer | hidden,
         F::InContainer | F::Silent | F::AnnounceOpenClosed | F::Closable | F::Fixed,
         ItemState::None},
        {"ActAsUnderHider", ContainerDSL::ActAsUnderHider<Container>,
         F::InContainer | F::Transparent | F::Closable,
         F::UnderContainer | F::SilentContainer | F::Silent | F::Fixed, ItemState::None},
        {"ListInRoom", ContainerDSL::ListInRoom<Container>, F::InContainer | F::Silent,
         F::InContainer, ItemState::None},
        {"IsClosable", ContainerDSL::IsClosable<Container>, F::InContainer,
         F::InContainer | F::Closable, ItemState::None},
        {"IsLockable", ContainerDSL::IsLockable<Container>, F::InContainer,
         F::InContainer | F::Lockable, ItemState::None},
        {"IsClosed", ContainerDSL::IsClosed<Container>, F::InContainer, F::InContainer,
         ItemState::Closed},
        {"IsLocked", ContainerDSL::IsLocked<Container>, F::InContainer, F::InContainer,
         ItemState::Locked},
    };
    // Each row gets its own container, named after the row.
    for (const PresetCase& c : cases) {
        Container* container = DSL::CreateContainer(State(), c.name, "", "thing");
        container->Flags = c.before;
        // Presets return the same container so they can be nested.
        EXPECT_EQ(c.apply(container), container) << c.name;
        EXPECT_EQ(container->Flags, c.flags) << c.name;
        EXPECT_EQ(container->State, c.state) << c.name;
    }
}

TEST_F(PlacingDSLTest, PresetsChainInTheOrderGiven)
{
    // Applied innermost first: ActAsBox, IsClosed, IsLockable, IsLocked.
    Container* cupboard = ContainerDSL::IsLocked(ContainerDSL::IsLockable(ContainerDSL::IsClosed(
        ContainerDSL::ActAsBox(DSL::CreateContainer(State(), "large cupboard", "", "cupboard")))));
    EXPECT_EQ(cupboard->Flags, ItemFlags::InContainer | ItemFlags::Silent |
                                   ItemFlags::AnnounceOpenClosed | ItemFlags::Closable |
                                   ItemFlags::Lockable | ItemFlags::Fixed);
    // IsLocked adds Locked without clearing the Closed set before it.
    EXPECT_EQ(cupboard->State, ItemState::Closed | ItemState::Locked);

    // A box that is listed: the box preset first, then the listing.
    Container* box = ContainerDSL::ListInRoom(
        ContainerDSL::ActAsBox(DSL::CreateContainer(State(), "box", "", "box")));
    // ListInRoom after ActAsBox removes the Silent flag the box preset set, so the order of the
    // nesting decides the result.
    EXPECT_EQ(box->Flags, ItemFlags::InContainer | ItemFlags::AnnounceOpenClosed |
                              ItemFlags::Closable | ItemFlags::Fixed);

    // A bed is a surface already; making it one changes nothing.
    Bed* bed = DSL::CreateBed(State(), "ButlersRoomBed", "bed", "", "narrow, bed");
    const ItemFlags before = bed->Flags;
    // Applying the surface preset to a bed leaves its flags exactly as they were.
    EXPECT_EQ(ContainerDSL::ActAsSurface(bed)->Flags, before);
}

}  // namespace
}  // namespace FablewrightEngine::Testing
