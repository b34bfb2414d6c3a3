// The second floor as the game builds it: every object's id, place, flags, state and words at
// the start, and the ways the player meets them through typed lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FablewrightEngine/Dialog/ActorDialog.h"
#include "FablewrightEngine/GameEntities/Container.h"
#include "FablewrightEngine/GameEntities/ItemFlags.h"
#include "FablewrightEngine/GameEntities/ItemState.h"
#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "FablewrightEngine/GameEntities/Room.h"
#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/Utils/StringExtensions.h"
#include "WexleyMansion.Game/Actors/LordWexley.h"
#include "WexleyMansion.Game/Items/GroundFloor/Cup.h"
#include "WexleyMansion.Game/Items/GroundFloor/CupOfWater.h"
#include "WexleyMansion.Game/Items/SecondFloor/BrokenCandleHolder.h"
#include "WexleyMansion.Game/Items/SecondFloor/FourthCandleHolder.h"
#include "tests/WexleyMansion.Game/MansionHarness.h"
#include "tests/WexleyMansion.Game/World/WorldTable.h"

namespace WexleyMansion::Game {
namespace {

namespace FW = FablewrightEngine;
using F = FW::ItemFlags;
using S = FW::ItemState;
using Testing::WithoutColourMarks;
using Testing::WorldRow;

// Tests the second floor of the mansion as a harness builds it and as the player meets it through
// typed lines. The secondFloor table lists every object in registration order, with its holder
// and, where given, its flags, state and words. ExpectWorldRows walks the table and fails on a
// missing object, a wrong order or any difference. The flag aliases here combine the furniture
// kinds that recur, so each row reads as a kind plus extras. Further tests check the order of the
// rooms, what containers hold and which rooms hold each door. SecondFloorPlayTest then places the
// player, supplies items and compares the printed answers.
constexpr F Decoration = F::Fixed | F::Silent;
// Decoration's flags plus OnContainer. The sink, the bedside tables, the tower shelf and the desk
// use it, and every bed builds on it.
constexpr F Surface = F::OnContainer | F::Silent | F::Fixed;
// A closable InContainer that announces opening and closing. The rows pair it with S::Closed, and
// the cupboards add Lockable together with Shut; the desk drawer is composed separately, without
// AnnounceOpenClosed.
constexpr F Box = F::InContainer | F::Silent | F::AnnounceOpenClosed | F::Closable | F::Fixed;
// All four beds use this, so their flags must match it bit for bit: a surface that is also
// TooHeavy.
constexpr F Bed = Surface | F::TooHeavy;
// Used by the west, butler's and east bedroom blankets; the master bedroom's blanket is instead
// Decoration | Useless.
constexpr F UnderBlanket =
    F::UnderContainer | F::SilentContainer | F::Silent | F::Fixed | F::WouldMakeMess;
// Both Closed and Locked; ExpectWorldRows compares the state as an int, so an object that is only
// Closed fails against this.
constexpr S Shut = S::Closed | S::Locked;

// A door's holder is the last room, in the order of registration, that leads to it.
const WorldRow secondFloor[] = {
    // Second floor landing: its stairs come after the foyer's, so their id takes a suffix.
    {"stairs2", "SecondFloorLanding", Decoration, S::None, "wide red, stairs carpet staircase"},
    {"corridors", "SecondFloorLanding", Decoration, S::None, "east west, corridor corridors"},
    // Master bedroom.
    {"MasterBedroomLargePainting", "MasterBedroom", Decoration, S::None, "large, painting"},
    {"MasterBedroomSmallPainting", "MasterBedroom", Decoration, S::None, "small, painting"},
    {"MasterBedroomBed", "MasterBedroom", Bed, S::None, "narrow, bed"},
    {"MasterBedroomBedBlanket", "MasterBedroom", Decoration | F::Useless, S::None,
     "purple, blanket"},
    {"LordWexley", "MasterBedroom"},
    {"MasterBedroomDoor", "DressingRoom"},
    {"OtherDoorInMasterBedroom", "MasterBedroom"},
    // Dressing room.
    {"DressingRoomTable", "DressingRoom", Decoration, S::None, "dressing, table"},
    {"DressingRoomMirror", "DressingRoom", Decoration, S::None, "dressing, mirror"},
    {"DressingRoomCloset", "DressingRoom", Box, S::Closed, "maple maplewood ornate antique,closet"},
    {"CoatOfLordWexley", "DressingRoomCloset"},
    // West bedroom.
    {"WestBedroomLargePainting", "WestBedroom", Decoration, S::None, "large, painting"},
    {"WestBedroomSmallPainting", "WestBedroom", Decoration, S::None, "small, painting"},
    {"WestBedroomBed", "WestBedroom", Bed, S::None, "narrow, bed"},
    {"WestBedroomBedBlanket", "WestBedroom", UnderBlanket, S::None, "bronze, blanket"},
    {"WestBedroomCupboard", "WestBedroom", Box | F::Lockable, Shut, "large, cupboard closet"},
    {"WestBedroomBedsideTable", "WestBedroom", Surface, S::None, "little bedside, table"},
    {"WestBedroomBedsideTableDrawer", "WestBedroom", Box, S::Closed, "drawer"},
    {"DirtySilverMedal", "WestBedroomBedsideTableDrawer"},
    {"SilverMedal", ""},
    // Bath and toilet.
    {"SecondFloorSink", "BathAndToiletSecondFloor", Surface, S::None, "white,sink"},
    {"ToothBrush", "SecondFloorSink"},
    {"SecondFloorToiletTap", "SecondFloorSink", Decoration, S::None, "hot cold,tap watertap"},
    {"Hairdryer", "BathAndToiletSecondFloor"},
    {"bath tub", "BathAndToiletSecondFloor", Decoration | F::TooHeavy, S::None,
     "very spacious bath, tub"},
    {"SecondFloorToilet", "BathAndToiletSecondFloor", Decoration, S::None,
     "white porcelain, toilet"},
    {"SecondFloorToiletSeat", "BathAndToiletSecondFloor", Decoration, S::None,
     "marble textured toilet, seat toilet"},
    // Butler's room.
    {"ButlersRoomBed", "ButlersRoom", Bed, S::None, "narrow, bed"},
    {"ButlersRoomBedBlanket", "ButlersRoom", UnderBlanket, S::None, "gray, blanket"},
    {"ButlersRoomCupboard", "ButlersRoom", Box | F::Lockable, Shut, "large, cupboard"},
    {"ButlersRoomBedsideTable", "ButlersRoom", Surface, S::None, "little bedside, table"},
    {"TowerKey", "ButlersRoomBedsideTable"},
    {"ButlersRoomBedsideTableDrawer", "ButlersRoom", Box, S::Closed, "drawer"},
    {"TerraceKey", "ButlersRoomBedsideTableDrawer"},
    {"SecretPassageInButlersRoomProp", "ButlersRoom"},
    // The butler's door.
    {"ButlersRoomDoor", "ButlersRoom"},
    // Music room: the hole stands in the fourth sconce's place.
    {"Piano", "MusicRoom", Decoration | F::Useless, S::None, "piano"},
    {"Guitar", "MusicRoom", Decoration | F::Useless, S::None, "guitar"},
    {"Drums", "MusicRoom", Decoration | F::Useless, S::None, "drum drums"},
    {"Sconces", "MusicRoom", Decoration, S::None, "candle, sconces"},
    {"FirstCandleHolder", "MusicRoom"},
    {"SecondCandleHolder", "MusicRoom"},
    {"ThirdCandleHolder", "MusicRoom"},
    {"EmptyHole", "MusicRoom"},
    {"FifthCandleHolder", "MusicRoom"},
    {"SixthCandleHolder", "MusicRoom"},
    {"SeventhCandleHolder", "MusicRoom"},
    {"EighthCandleHolder", "MusicRoom"},
    {"NinthCandleHolder", "MusicRoom"},
    {"TenthCandleHolder", "MusicRoom"},
    {"SecretPassageProp", "MusicRoom"},
    {"FourthCandleHolder", ""},
    // Gallery.
    {"large western painting", "Gallery", Decoration, S::None,
     "large western west, painting paintings"},
    {"medium western painting", "Gallery", Decoration, S::None,
     "medium western west, painting paintings"},
    {"small western painting", "Gallery", Decoration, S::None,
     "small western west, painting paintings"},
    {"large eastern painting", "Gallery", Decoration, S::None,
     "large eastern east, painting paintings"},
    {"medium eastern painting", "Gallery", Decoration, S::None,
     "medium eastern east, painting paintings"},
    {"small eastern painting", "Gallery", Decoration, S::None,
     "small eastern east, painting paintings"},
    {"large southern painting", "Gallery", Decoration, S::None,
     "large southern south, painting paintings"},
    {"medium southern painting", "Gallery", Decoration, S::None,
     "medium southern south, painting paintings"},
    {"small southern painting", "Gallery", Decoration, S::None,
     "small southern south, painting paintings"},
    // East bedroom.
    {"EastBedroomLargePainting", "EastBedroom", Decoration, S::None, "large, painting"},
    {"EastBedroomSmallPainting", "EastBedroom", Decoration, S::None, "small, painting"},
    {"EastBedroomBed", "EastBedroom", Bed, S::None, "narrow, bed"},
    {"EastBedroomBedBlanket", "EastBedroom", UnderBlanket, S::None, "golden, blanket"},
    {"EastBedroomCupboard", "EastBedroom", Box | F::Lockable, Shut, "large, cupboard"},
    {"EastBedroomBedsideTable", "EastBedroom", Surface, S::None, "little bedside, table"},
    {"BrokenCandleHolder", "EastBedroomBedsideTable"},
    {"EastBedroomBedsideTableDrawer", "EastBedroom", Box, S::Closed, "drawer"},
    // Tower: its shelf and books come after the library's.
    {"Journal", "Tower"},
    {"Safe", "Tower"},
    {"WexleyWill", "Safe"},
    {"SafeDial", "Tower"},
    {"wooden shelf2", "Tower", Surface | F::TooLarge, S::None, "wood wooden, shelf shelves"},
    {"book2", "wooden shelf2", F::InContainer | F::Silent | F::Fixed | F::Useless, S::None,
     "book books"},
    {"desk", "Tower", Surface | F::TooHeavy, S::None, "wood antique, desk"},
    {"desk drawer", "desk", F::InContainer | F::Silent | F::Closable | F::Lockable | F::Fixed, Shut,
     "desk, drawer drawers"},
    {"TowerDoor", "Tower"},
};

TEST(SecondFloorWorldTest, EveryObjectStartsAsTheFloorIsFurnished)
{
    // A fresh harness for this test; the checks read its state through a const reference and
    // change nothing.
    Testing::MansionHarness mansion;
    const FW::GameState& state = mansion.State();
    // For each row, the id must be found and must sit later in State().Items() than the previous
    // row's object. It must also have the listed holder, and the flags, state and words where the
    // row gives them.
    Testing::ExpectWorldRows(state, secondFloor);

    // The floor's rooms follow one another, the passage between the butler's room and the
    // music room among them.
    const std::vector<std::string> rooms = {"SecondFloorLanding",
                                            "MasterBedroom",
                                            "DressingRoom",
                                            "WestCorridor",
                                            "WestBedroom",
                                            "BathAndToiletSecondFloor",
                                            "ButlersRoom",
                                            "SecretPassage",
                                            "MusicRoom",
                                            "Gallery",
                                            "EastCorridor",
                                            "EastBedroom",
                                            "Tower"};
    const auto& all = state.Rooms();
    // Locates the landing and treats the rooms after it as one run: the floor's thirteen rooms
    // must be registered consecutively, in exactly this order.
    const auto first = std::find_if(all.begin(), all.end(), [](const FW::Room* room) {
        return room->InternalId == "SecondFloorLanding";
    });
    // Guards first[i] below: if the landing is missing (first == end, distance 0) or fewer than 13
    // rooms follow it, the test stops here instead of reading past the end.
    ASSERT_GE(all.end() - first, static_cast<std::ptrdiff_t>(rooms.size()));
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        EXPECT_EQ(first[i]->InternalId, rooms[i]);
    }
    // The unsuffixed id must stay with the foyer's staircase, registered before the landing's
    // "stairs2".
    EXPECT_EQ(state.FindObject("stairs")->Container->InternalId, "Foyer");

    const auto* lord = state.Find<LordWexley>();
    // ASSERT rather than EXPECT, because the next line dereferences the dialog.
    ASSERT_NE(lord->Dialog(), nullptr);
    EXPECT_EQ(lord->Dialog()->Actor, lord);
    // Compares Location with the room object itself, in addition to the table row's check of the
    // holder's id.
    EXPECT_EQ(lord->Location, state.Find<FW::Room>("MasterBedroom"));
}

TEST(SecondFloorWorldTest, BedsBlanketsAndTablesHoldOnlyTheKeyAndTheBrokenSconce)
{
    Testing::MansionHarness mansion;
    const FW::GameState& state = mansion.State();
    // One container's expected contents, as internal ids in the order the container lists them.
    struct Holds {
        const char* Container;
        std::vector<std::string> Contents;
    };
    // An empty list accepts either a container with no contents list or one whose list is empty.
    const Holds cases[] = {
        {"MasterBedroomBed", {}},
        {"WestBedroomBed", {}},
        {"ButlersRoomBed", {}},
        {"EastBedroomBed", {}},
        {"WestBedroomBedBlanket", {}},
        {"ButlersRoomBedBlanket", {}},
        {"EastBedroomBedBlanket", {}},
        {"WestBedroomCupboard", {}},
        {"ButlersRoomCupboard", {}},
        {"EastBedroomCupboard", {}},
        {"WestBedroomBedsideTable", {}},
        {"ButlersRoomBedsideTable", {"TowerKey"}},
        {"EastBedroomBedsideTable", {"BrokenCandleHolder"}},
        {"EastBedroomBedsideTableDrawer", {}},
        {"book2", {}},
        {"desk drawer", {}},
    };
    for (const Holds& c : cases) {
        const auto* container = state.Find<FW::Container>(c.Container);
        // ASSERT ends the test at the first id that is not found as a Container, naming it,
        // because the loop body dereferences it.
        ASSERT_NE(container, nullptr) << c.Container;
        std::vector<std::string> held;
        // Contents may be null; a null list is read as empty.
        if (container->Contents) {
            for (const FW::Item* item : *container->Contents) held.push_back(item->InternalId);
        }
        // Vectors compare element by element, so an extra, missing or reordered item fails and
        // names the container.
        EXPECT_EQ(held, c.Contents) << c.Container;
    }
}

TEST(SecondFloorWorldTest, DoorsAndThePassageStandInEveryRoomThatLeadsToThem)
{
    Testing::MansionHarness mansion;
    const FW::GameState& state = mansion.State();
    // A door or passage, and every room whose contents include it, in the order of state.Rooms().
    struct Linked {
        const char* Door;
        std::vector<std::string> Rooms;
    };
    // A door can stand in two rooms while its table row names only the later one as its holder;
    // for example, MasterBedroomDoor is held by DressingRoom. SecretPassage is looked up like a
    // door here, though it is also a room in the floor's run.
    const Linked doors[] = {
        {"MasterBedroomDoor", {"MasterBedroom", "DressingRoom"}},
        {"OtherDoorInMasterBedroom", {"MasterBedroom"}},
        {"ButlersRoomDoor", {"WestCorridor", "ButlersRoom"}},
        {"SecretPassage", {"ButlersRoom", "MusicRoom"}},
        {"TowerDoor", {"WestCorridor", "Tower"}},
    };
    for (const Linked& linked : doors) {
        FW::Item* door = state.FindObject(linked.Door);
        std::vector<std::string> holders;
        // Scans every room of the game, not just this floor's, so a door left in another floor's
        // room shows up as an extra holder.
        for (const FW::Room* room : state.Rooms()) {
            if (room->Contains(*door)) holders.push_back(room->InternalId);
        }
        EXPECT_EQ(holders, linked.Rooms) << linked.Door;
    }
}

// Fixture for typed play: each TEST_F gets a new harness, and the helpers move the player or stock
// the inventory before a command.
class SecondFloorPlayTest : public ::testing::Test {
protected:
    // Places the player in room and then types the line, returning what Type gives back. Because
    // each call re-places the player, a loop of cases can visit rooms in any order, although
    // opened or taken things stay as earlier cases left them.
    std::string In(const std::string& room, const std::string& line)
    {
        mansion.State().PutPlayerInLocation(room);
        return mansion.Type(line);
    }
    // Puts the item in the player's contents directly, so a test needs no travel or take command.
    void Carry(FW::Item* item) { mansion.State().Player->AddContent(*item, true); }

    Testing::MansionHarness mansion;
};

TEST_F(SecondFloorPlayTest, EachFloorSeesItsOwnStairs)
{
    // The same noun reaches a different staircase on each floor. The foyer's answer is checked
    // only at its start.
    EXPECT_EQ(In("SecondFloorLanding", "examine stairs"),
              "Wide wooden stairs lead downstairs. They are covered with a red carpet. \n\n>");
    EXPECT_TRUE(In("Foyer", "examine stairs")
                    .starts_with("Wide wooden stairs lead upstairs. They are covered with a red "
                                 "carpet. \n"));
}

TEST_F(SecondFloorPlayTest, CupboardsAndTheDeskDrawerStayLockedWhileTheDrawersOpen)
{
    struct Case {
        const char* Room;
        const char* Line;
        const char* Shown;
    };
    // Lines name only the noun, so the room decides which cupboard or drawer answers. In the east
    // bedroom, "cupboard" finds the locked cupboard, while "drawer" finds the bedside table
    // drawer, which opens.
    const Case cases[] = {
        {"WestBedroom", "open cupboard", "The large closet is locked. \n\n>"},
        {"ButlersRoom", "open cupboard", "The large cupboard is locked. \n\n>"},
        {"EastBedroom", "open cupboard", "The large cupboard is locked. \n\n>"},
        {"Tower", "open drawer", "The desk drawer is locked. \n\n>"},
        {"DressingRoom", "open closet", "You open the closet. \n\n>"},
        {"EastBedroom", "open drawer", "You open the bedside table drawer. \n\n>"},
    };
    for (const Case& c : cases) {
        // Streams the room and the line into any failure so the failing case can be identified.
        EXPECT_EQ(In(c.Room, c.Line), c.Shown) << c.Room << ": " << c.Line;
    }
}

TEST_F(SecondFloorPlayTest, TheFourthSconceAppearsOnlyOnceTheBrokenOneFillsTheHole)
{
    FW::GameState& state = mansion.State();
    // Before anything is done, the fourth sconce must be unknown in the music room: the table
    // keeps FourthCandleHolder nowhere, with EmptyHole in its place.
    EXPECT_EQ(In("MusicRoom", "examine fourth sconce"), "I don't see that here. \n\n>");
    Carry(state.Find<BrokenCandleHolder>());
    // The answer to this line is not checked; only its effect on the world below is.
    mansion.Type("put broken sconce into hole");
    // After the broken sconce is put in the hole, FourthCandleHolder must be held by the music
    // room itself.
    EXPECT_EQ(state.Find<FourthCandleHolder>()->Container, state.Find<FW::Room>("MusicRoom"));
    // Only that the answer changed is checked; its text is not pinned.
    EXPECT_NE(mansion.Type("examine fourth sconce"), "I don't see that here. \n\n>");
}

TEST_F(SecondFloorPlayTest, NothingFillsAtTheSecondFloorsTap)
{
    FW::GameState& state = mansion.State();
    // The cup is given directly; In then moves the player to the bathroom before the fill command.
    Carry(state.Find<Cup>());
    const std::string shown = In("BathAndToiletSecondFloor", "fill cup from tap");
    EXPECT_EQ(shown, "The cup cannot be filled. \n\n>");
    // Nothing may move: the cup stays with the player and the cup of water stays nowhere, with a
    // null Container.
    EXPECT_EQ(state.Find<Cup>()->Container, state.Player);
    EXPECT_EQ(state.Find<CupOfWater>()->Container, nullptr);
}

TEST_F(SecondFloorPlayTest, TheCoatsLabelReadsInYellowWithItsQuotesAndNoTags)
{
    // With IsOutputTerminal set, the answer below is expected to carry the <yellow> and <grey>
    // marks in its text.
    mansion.Terminal.IsOutputTerminal = true;
    // The coat lies in the closed closet, so the closet is opened first; that answer is not
    // checked.
    In("DressingRoom", "open closet");
    // The closing tag before the full stop leaves the stop grey; the words between stay as typed.
    EXPECT_EQ(mansion.Type("examine coat"),
              "A long black coat, well insulated against rain and winter. On the inside there \n"
              "is a large white label that says <yellow>\"Property of Lord Wexley.\"<grey>. \n\n>");
}

TEST_F(SecondFloorPlayTest, GalleryPaintingsNameTheirSconcesAndFitTheScreen)
{
    struct Case {
        const char* Painting;
        const char* Sconces;
    };
    const Case cases[] = {
        {"large western painting", "the second, fourth, eighth and ninth sconce"},
        {"medium western painting", "the first, fourth, seventh and tenth sconce"},
        {"small western painting", "the third, fourth, fifth and tenth sconce"},
        {"large eastern painting", "the first, fourth, sixth, ninth and tenth sconce"},
        {"medium eastern painting", "the second, fourth, sixth, seventh and tenth sconce"},
        {"small eastern painting", "the second, fourth, fifth, eighth and ninth sconce"},
        {"large southern painting", "the fourth, fifth, seventh and tenth sconce"},
        {"medium southern painting", "the fourth, seventh, eighth and tenth sconce"},
        {"small southern painting", "the second, fourth, sixth and tenth sconce"},
    };
    for (const Case& c : cases) {
        // Labels every failure in this iteration with the painting's name.
        SCOPED_TRACE(c.Painting);
        // Every case runs from the Gallery, so only the painting's words select the object.
        const std::string shown = In("Gallery", std::string("examine ") + c.Painting);
        // The checks that follow use seen, the text returned by WithoutColourMarks, while shown is
        // kept for the failure messages.
        const std::string seen = WithoutColourMarks(shown);
        std::string flowed = seen;
        // Removes line breaks so a phrase wrapped across rows still matches; each wrapped row ends
        // with a blank, so "there \nis" becomes "there is".
        flowed.erase(std::remove(flowed.begin(), flowed.end(), '\n'), flowed.end());
        // Each painting must name its own sconces in this exact wording; every list in the table
        // includes the fourth.
        EXPECT_NE(flowed.find(c.Sconces), std::string::npos) << shown;
        EXPECT_NE(flowed.find("wall with 10 candle sconces"), std::string::npos) << shown;
        // Neither { nor } may appear anywhere on screen.
        EXPECT_EQ(seen.find_first_of("{}"), std::string::npos) << shown;
        for (const std::string& row : FW::StringExtensions::Split(seen, U'\n')) {
            // Each screen row may hold at most 80 code points; the count is in code points, so a
            // multi-byte character counts once.
            EXPECT_LE(FW::StringExtensions::CodePointCount(row), 80u) << row;
        }
    }
}

}  // namespace
}  // namespace WexleyMansion::Game
