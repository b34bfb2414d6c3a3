// The ground floor as the game builds it: every object's id, place, flags, state and words at
// the start, and the ways the player finds them through typed lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FablewrightEngine/Dialog/ActorDialog.h"
#include "FablewrightEngine/GameEntities/Container.h"
#include "FablewrightEngine/GameEntities/ItemFlags.h"
#include "FablewrightEngine/GameEntities/ItemState.h"
#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "FablewrightEngine/GameEntities/Room.h"
#include "FablewrightEngine/GameState.h"
#include "WexleyMansion.Game/Actors/Butler.h"
#include "WexleyMansion.Game/Actors/Maid.h"
#include "WexleyMansion.Game/Items/GroundFloor/Cup.h"
#include "WexleyMansion.Game/Items/GroundFloor/CupOfWater.h"
#include "tests/WexleyMansion.Game/MansionHarness.h"
#include "tests/WexleyMansion.Game/World/WorldTable.h"

namespace WexleyMansion::Game {
namespace {

namespace FW = FablewrightEngine;
using F = FW::ItemFlags;
using S = FW::ItemState;
using Testing::WorldRow;

// Closable container that announces whether it is open or closed. Fixed and silent.
constexpr F Box = F::InContainer | F::Silent | F::AnnounceOpenClosed | F::Closable | F::Fixed;
// A fixed, silent thing that others stand on.
constexpr F Surface = F::OnContainer | F::Silent | F::Fixed;
// Fixed, silent scenery.
constexpr F Decoration = F::Fixed | F::Silent;

// Doors stand in every room that leads to them; a door's holder is the last of those rooms in
// the order rooms are registered (the garden comes with a later area).
const WorldRow groundFloor[] = {
    // In front of the mansion.
    {"MansionDoorBell", "FrontOfMansion", {}, {}, "thick yellowish yellow, rope bell doorbell"},
    {"doormat", "FrontOfMansion", Decoration, {}, "mat doormat"},
    {"mansion", "FrontOfMansion", Decoration | F::TooLarge, {}, "mansion"},
    {"MansionDoor", "Foyer"},
    {"MansionGate", "FrontOfMansion"},
    // Foyer.
    {"Butler", "Foyer", {}, {}, "butler"},
    {"stairs", "Foyer", Decoration, {}, "wide red, stairs carpet staircase"},
    {"panels", "Foyer", Decoration, {}, "wood wooden, panel panels"},
    // Dining hall.
    {"DiningHallLargePainting", "DiningHall", {}, {}, "large, painting paintings"},
    {"DiningHallMediumPainting", "DiningHall", {}, {}, "medium, painting paintings"},
    {"DiningHallSmallPainting", "DiningHall", {}, {}, "small, painting paintings"},
    {"table", "DiningHall", Decoration, {}, "dining, table"},
    {"chair", "DiningHall", Decoration, {}, "wood wooden, chair"},
    {"GlassCabinet", "DiningHall"},
    {"CarvingKnife", "GlassCabinet"},
    {"GlassCabinetHinge", "GlassCabinet"},
    {"SharpenedCarvingKnife", ""},
    // Kitchen.
    {"kitchen cupboard", "Kitchen", Box, S::Closed, "standard issue kitchen, cupboard"},
    {"Cup", "kitchen cupboard"},
    {"kitchen drawer", "Kitchen", Box, S::Closed, "wooden kitchen, drawer"},
    {"Knifesharpener", "kitchen drawer"},
    {"sink", "Kitchen", Surface, {}, "kitchen,sink"},
    {"KitchenTap", "sink", Decoration, {}, "hot cold,tap watertap"},
    {"CupOfWater", ""},
    {"CupOfSoapWater", ""},
    // Sitting room: the box is listed, the label beside it is not.
    {"box", "SittingRoom",
     F::InContainer | F::AnnounceOpenClosed | F::Closable | F::Fixed | F::Useless, S::Closed,
     "cardboard, box"},
    {"SmallSack", "box"},
    {"label", "SittingRoom", Decoration, {}, "label"},
    // Great hall.
    {"Maid", "GreatHall", {}, {}, "maid"},
    // Toilet.
    {"toilet sink", "Toilet", Surface, {}, "toilet,sink"},
    {"SmallSoapBar", "toilet sink"},
    {"ToiletTap", "toilet sink", Decoration, {}, "hot cold,tap watertap"},
    {"ToiletToilet", "Toilet", Decoration, {}, "white porcelain, toilet"},
    {"ToiletSeat", "Toilet", Decoration, {}, "marble textured toilet, seat"},
    // Salon.
    {"cupboard", "Salon", Box, S::Closed, "maple maplewood ornate antique,cupboard"},
    {"WineCellarKey", "cupboard"},
    {"glass table", "Salon", Surface, {}, "glass, table"},
    {"WineGlass", "glass table"},
    {"window", "Salon", Decoration, {}, "window"},
    {"WineGlassWithWine", ""},
    {"WineGlassWithDruggedWine", ""},
    // Library.
    {"notice board", "Library", F::InContainer | F::Silent, {}, "notice,board"},
    {"YellowNote", "notice board"},
    {"PinkNote", "notice board"},
    {"wooden shelf", "Library", Surface | F::TooLarge, {}, "wood wooden, shelf shelves"},
    {"book", "wooden shelf", F::InContainer | F::Silent | F::Fixed | F::Useless, {}, "book books"},
    // Workshop.
    {"CircuitBreakerBox", "Workshop"},
    {"CircuitBreakerKeypad", "Workshop"},
    // Pantry: the cardboard box is named among what is on the shelves.
    {"shelves", "Pantry", Surface, {}, "pantry, shelf shelves"},
    {"CarrotSeeds", "shelves"},
    {"cardboard box", "shelves",
     F::InContainer | F::AnnounceOpenClosed | F::Closable | F::Fixed | F::TooLarge, S::Closed,
     "cardboard, box"},
    {"CircuitBreaker", "cardboard box"},
    // Terrace.
    {"wooden deck", "Terrace", Decoration, {}, "wooden, deck"},
    {"glass wall", "Terrace", Decoration, {}, "glass, wall glass"},
    {"TerraceDoor", "Garden"},
    // Maid's room.
    {"MaidsRoom_Bed", "MaidsRoom", Surface | F::TooHeavy, {}, "narrow, bed"},
    {"MaidsRoom_Blanket",
     "MaidsRoom",
     F::UnderContainer | F::SilentContainer | F::Silent | F::Fixed | F::WouldMakeMess,
     {},
     "gray, blanket"},
    {"MaidsRoom_Cupboard", "MaidsRoom", Box | F::Lockable, S::Closed | S::Locked,
     "large, cupboard"},
    {"MaidsRoom_BedsideTable", "MaidsRoom", Surface, {}, "little bedside, table"},
    {"MaidsRoom_BedsideTableDrawer", "MaidsRoom", Box, S::Closed, "drawer"},
    {"SleepingPill", "MaidsRoom_BedsideTableDrawer"},
};

// Checks every ground-floor row, then the order of the first thirteen rooms. It also checks that
// the listed furniture containers start empty and that each actor's dialog points back to its
// speaker.
TEST(GroundFloorWorldTest, EveryObjectStartsAsTheFloorIsFurnished)
{
    Testing::MansionHarness mansion;
    const FW::GameState& state = mansion.State();
    Testing::ExpectWorldRows(state, groundFloor);

    // The ground floor is the first area built, so its rooms open the list of rooms.
    const std::vector<std::string> rooms = {
        "FrontOfMansion", "Foyer",   "DiningHall", "Kitchen", "SittingRoom", "GreatHall", "Toilet",
        "Salon",          "Library", "Workshop",   "Pantry",  "Terrace",     "MaidsRoom"};
    // Keeps the indexing below in range. Rooms of later areas may follow the first thirteen.
    ASSERT_GE(state.Rooms().size(), rooms.size());
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        EXPECT_EQ(state.Rooms()[i]->InternalId, rooms[i]);
    }

    // Each of these must be a Container and must hold nothing at the start, with Contents either
    // absent or empty.
    for (const char* id : {"book", "MaidsRoom_Bed", "MaidsRoom_Blanket", "MaidsRoom_Cupboard",
                           "MaidsRoom_BedsideTable"}) {
        const auto* container = state.Find<FW::Container>(id);
        ASSERT_NE(container, nullptr) << id;
        EXPECT_TRUE(!container->Contents || container->Contents->empty()) << id;
    }

    // Each actor speaks its own script, and the script knows its speaker.
    const auto* butler = state.Find<Butler>();
    const auto* maid = state.Find<Maid>();
    // Asserted before the dereferences below.
    ASSERT_NE(butler->Dialog(), nullptr);
    ASSERT_NE(maid->Dialog(), nullptr);
    EXPECT_EQ(butler->Dialog()->Actor, butler);
    EXPECT_EQ(maid->Dialog()->Actor, maid);
    // Each script is expected to begin with its own named section: "firstmeeting" for the butler,
    // "start" for the maid.
    EXPECT_EQ(butler->Dialog()->SectionOrder.front(), "firstmeeting");
    EXPECT_EQ(maid->Dialog()->SectionOrder.front(), "start");
}

// Scans every room and collects, in room-list order, those that contain each door. The list must
// match exactly, so a door in an extra room fails, and so does a door listed in the wrong order.
TEST(GroundFloorWorldTest, DoorsStandInEveryRoomThatLeadsToThem)
{
    Testing::MansionHarness mansion;
    const FW::GameState& state = mansion.State();
    struct Linked {
        const char* Door;
        std::vector<std::string> Rooms;
    };
    const Linked doors[] = {
        {"MansionDoor", {"FrontOfMansion", "Foyer"}},
        {"MansionGate", {"FrontOfMansion"}},
        {"TerraceDoor", {"Terrace", "Garden"}},
    };
    // TerraceDoor is expected in Terrace and then Garden, following the order in which the two
    // rooms are registered. MansionGate is expected in FrontOfMansion alone.
    for (const Linked& linked : doors) {
        FW::Item* door = state.FindObject(linked.Door);
        std::vector<std::string> holders;
        for (const FW::Room* room : state.Rooms()) {
            if (room->Contains(*door)) holders.push_back(room->InternalId);
        }
        EXPECT_EQ(holders, linked.Rooms) << linked.Door;
    }
}

// The game's answer to a line comes first; the maid, who wanders, or the butler may add a
// remark of their own after it.
::testing::AssertionResult AnswersWith(const std::string& shown, const std::string& answer)
{
    // The answer must be followed by exactly a space and a newline. Whatever comes after is
    // ignored. For example, "The mansion door is closed. \n" followed by a remark from the maid
    // still passes.
    if (shown.starts_with(answer + " \n")) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "shown:\n" << shown;
}

// Each test gets a fresh harness. In moves the player to a room and returns what typing the line
// shows.
class GroundFloorPlayTest : public ::testing::Test {
protected:
    std::string In(const std::string& room, const std::string& line)
    {
        mansion.State().PutPlayerInLocation(room);
        return mansion.Type(line);
    }
    // The id of the room the player is in now.
    std::string Location() const { return mansion.State().Player->Location->InternalId; }

    Testing::MansionHarness mansion;
};

// The first attempt is refused and the player stays outside. After pulling the rope and waiting
// twice, the same line enters the Foyer, whose heading begins the output. North then leads back
// out.
TEST_F(GroundFloorPlayTest, EnteringTheMansionWalksSouthThroughItsDoor)
{
    EXPECT_TRUE(AnswersWith(In("FrontOfMansion", "enter mansion"), "The mansion door is closed."));
    EXPECT_EQ(Location(), "FrontOfMansion");

    mansion.Type("pull rope");
    mansion.Type("wait");
    mansion.Type("wait");
    EXPECT_TRUE(mansion.Type("enter mansion").starts_with("<white>Foyer\n"));
    EXPECT_EQ(Location(), "Foyer");
    mansion.Type("north");
    EXPECT_EQ(Location(), "FrontOfMansion");
}

// Each answer names the closed door that blocks the way.
TEST_F(GroundFloorPlayTest, OtherDoorsGuardTheirWays)
{
    EXPECT_TRUE(AnswersWith(In("FrontOfMansion", "north"), "The mansion gate is closed."));
    EXPECT_TRUE(AnswersWith(In("Terrace", "south"), "The terrace door is closed."));
    EXPECT_TRUE(AnswersWith(In("Kitchen", "down"), "The cellar trapdoor is closed."));
}

TEST_F(GroundFloorPlayTest, AnOpenTerraceDoorLeadsToTheGardenAndBack)
{
    // Clears both bits directly rather than opening the door by typing.
    mansion.State().FindObject("TerraceDoor")->State &= ~(S::Closed | S::Locked);
    In("Terrace", "south");
    EXPECT_EQ(Location(), "Garden");
    mansion.Type("north");
    EXPECT_EQ(Location(), "Terrace");
}

// The box's row lacks Silent while the label's Decoration includes it. The room text names the box
// and never the label, yet the label can still be read.
TEST_F(GroundFloorPlayTest, TheSittingRoomListsTheBoxButNotItsLabel)
{
    const std::string look = In("SittingRoom", "look");
    // The exact sentence, with its " \n" row ending, must follow the exits line.
    EXPECT_NE(look.find("the west, east and south. \nYou see a box here. \n"), std::string::npos)
        << look;
    EXPECT_EQ(look.find("label"), std::string::npos) << look;
    // The expected answer contains the row break where the screen wraps the line.
    EXPECT_TRUE(AnswersWith(mansion.Type("read label"),
                            "It says: \"Please pack everything that is fragile into these cloth "
                            "sacks for \nbetter protection!\""));
}

TEST_F(GroundFloorPlayTest, ThePantryShelvesShowTheSeedsAndTheCardboardBox)
{
    const std::string look = In("Pantry", "look");
    // The look output must end with this line followed by the empty prompt.
    EXPECT_TRUE(look.ends_with(
        "\nOn the shelves you see a small bag of carrot seeds and a cardboard box. \n\n>"))
        << look;
}

// All cases share one harness, so both Kitchen cases act on the same kitchen. The same words "open
// cupboard" pick the kitchen cupboard in Kitchen and the maple cupboard in Salon. Only
// MaidsRoom_Cupboard's row starts locked as well as closed.
TEST_F(GroundFloorPlayTest, ClosedThingsStartClosedAndOnlyTheMaidsCupboardLocked)
{
    struct Case {
        const char* Room;
        const char* Line;
        const char* Shown;
    };
    const Case cases[] = {
        {"Kitchen", "open cupboard", "You open the kitchen cupboard."},
        {"Kitchen", "open drawer", "You open the kitchen drawer."},
        {"Salon", "open cupboard", "You open the cupboard."},
        {"SittingRoom", "open box", "You open the box."},
        {"Pantry", "open box", "You open the cardboard box."},
        {"MaidsRoom", "open drawer", "You open the bedside table drawer."},
        {"MaidsRoom", "open cupboard", "The large cupboard is locked."},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(AnswersWith(In(c.Room, c.Line), c.Shown)) << c.Room << ": " << c.Line;
    }
}

TEST_F(GroundFloorPlayTest, ObjectsOutOfPlayCannotBeFound)
{
    const std::string notHere = "I don't see that here.";
    // SharpenedCarvingKnife's row has an empty holder, and "sharp knife" finds nothing.
    EXPECT_TRUE(AnswersWith(In("DiningHall", "examine sharp knife"), notHere));
    // With the cupboard open the empty cup is in sight, but neither filled one.
    In("Kitchen", "open cupboard");
    // CupOfWater and CupOfSoapWater also have empty holders, so only the empty Cup is found after
    // the cupboard is opened.
    EXPECT_TRUE(AnswersWith(mansion.Type("examine water cup"), notHere));
    EXPECT_TRUE(AnswersWith(mansion.Type("examine soapy cup"), notHere));
    // Only the empty glass answers to its words: no question which glass was meant.
    EXPECT_TRUE(AnswersWith(In("Salon", "examine glass"),
                            "A nice and tall wine glass, perfect for serving wine."));
}

TEST(GroundFloorTapsTest, TheCupFillsAtEitherTap)
{
    // Each room gets a new harness, so the Kitchen fill does not change the cup the Toilet case
    // starts with.
    for (const char* room : {"Kitchen", "Toilet"}) {
        SCOPED_TRACE(room);
        Testing::MansionHarness fresh;
        FW::GameState& state = fresh.State();
        state.Player->AddContent(*state.Find<Cup>(), true);
        state.PutPlayerInLocation(room);
        // The score line follows the answer on its own row.
        EXPECT_TRUE(AnswersWith(fresh.Type("fill cup from tap"),
                                "You fill the cup with water. \n[score +1]"));
        // The filled cup is the separate CupOfWater object, and it must end up held by the player.
        EXPECT_EQ(state.Find<CupOfWater>()->Container, state.Player);
    }
}

}  // namespace
}  // namespace WexleyMansion::Game
