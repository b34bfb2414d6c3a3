// Every room of the house and its grounds: its kind, name, texts and exits, checked against
// one table of what each room must be.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "FablewrightEngine/FluentGameDSL/DSL.h"
#include "FablewrightEngine/GameContext.h"
#include "FablewrightEngine/GameEntities/DarkRoom.h"
#include "FablewrightEngine/GameEntities/InsideRoom.h"
#include "FablewrightEngine/GameEntities/InsideRoomWithWindow.h"
#include "FablewrightEngine/GameEntities/ItemFlags.h"
#include "FablewrightEngine/GameEntities/OutsideRoom.h"
#include "FablewrightEngine/GameEntities/Room.h"
#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/Services/InMemoryTerminal.h"
#include "FablewrightEngine/Services/StdInOutScreenService.h"
#include "tests/WexleyMansion.Game/Rooms/AllRooms.h"

namespace WexleyMansion::Game {
namespace {

namespace FW = FablewrightEngine;

// The four kinds a room can be built as. FlagsOf turns each kind into flags, and the test checks
// each kind with casts. A plain InsideRoom is the case where none of the three casts succeeds.
enum class Base { InsideRoom, InsideRoomWithWindow, OutsideRoom, DarkRoom };

// One row per room: its id, its kind, its short description, and its exits written as one string.
// That string must match ExitsOf's output exactly, separators and flag order included.
struct Expected {
    const char* Id;
    Base Kind;
    const char* ShortDescription;
    // "Direction Destination[ Flag|Flag]", in the order the exits are declared.
    const char* Exits;
};

// Holds 37 rows, and the first test asserts both this count and the world's room count. Adding a
// room to the house therefore needs a new row here and both 37s raised. An exit with both flags is
// written as in "West SecretPassage Secret|Silent", and an exit with no flags as just "East
// Foyer".
const Expected expectedRooms[] = {
    {"FrontOfMansion", Base::OutsideRoom, "In front of mansion",
     "North MansionGate; South MansionDoor; In MansionDoor Silent"},
    {"Foyer", Base::InsideRoom, "Foyer",
     "Out MansionDoor Silent; North MansionDoor; West DiningHall; East SittingRoom; SouthEast "
     "GreatHall; South Terrace; Up SecondFloorLanding"},
    {"DiningHall", Base::InsideRoom, "Dining Hall", "East Foyer; South Kitchen"},
    {"Kitchen", Base::InsideRoom, "Kitchen",
     "North DiningHall; East Pantry; South Workshop; SouthWest MaidsRoom; Down CellarTrapdoor"},
    {"SittingRoom", Base::InsideRoom, "The Sitting Room",
     "West Foyer; East Library; South GreatHall"},
    {"GreatHall", Base::InsideRoom, "The Great Hall",
     "West Toilet; North SittingRoom; NorthEast Library; East Salon; SouthWest Terrace; NorthWest "
     "Foyer"},
    {"Toilet", Base::InsideRoom, "The Toilet", "East GreatHall"},
    {"Salon", Base::InsideRoom, "The Salon", "West GreatHall"},
    {"Library", Base::InsideRoom, "The Library", "West SittingRoom; SouthWest GreatHall"},
    {"Workshop", Base::InsideRoom, "The Workshop", "North Kitchen; East Terrace"},
    {"Pantry", Base::InsideRoom, "The Pantry", "West Kitchen"},
    {"Terrace", Base::InsideRoom, "The Terrace",
     "West Workshop; North Foyer; NorthEast GreatHall; South TerraceDoor; Out TerraceDoor"},
    {"MaidsRoom", Base::InsideRoom, "Maid's Room", "NorthEast Kitchen"},
    {"Cellar", Base::DarkRoom, "Cellar",
     "Up CellarTrapdoor; North Larder; South RootCellar; East WineCellarDoor"},
    {"Larder", Base::DarkRoom, "Larder", "South Cellar"},
    {"RootCellar", Base::DarkRoom, "Root cellar", "North Cellar"},
    {"WineCellar", Base::DarkRoom, "Wine cellar", "West WineCellarDoor"},
    {"SecondFloorLanding", Base::InsideRoom, "Second floor landing",
     "Down Foyer; West WestCorridor; East EastCorridor; South MusicRoom; North DressingRoom"},
    {"MasterBedroom", Base::InsideRoomWithWindow, "Master bedroom",
     "East MasterBedroomDoor; West OtherDoorInMasterBedroom"},
    {"DressingRoom", Base::InsideRoomWithWindow, "Dressing room",
     "South SecondFloorLanding; West MasterBedroomDoor"},
    {"WestCorridor", Base::InsideRoom, "West corridor",
     "East SecondFloorLanding; West WestBedroom; SouthWest BathAndToiletSecondFloor; South "
     "ButlersRoomDoor; In TowerDoor; Up TowerDoor"},
    {"WestBedroom", Base::InsideRoomWithWindow, "West bedroom",
     "East WestCorridor; Out WestCorridor"},
    {"BathAndToiletSecondFloor", Base::InsideRoom, "Bath and toilet",
     "NorthEast WestCorridor; Out WestCorridor"},
    {"ButlersRoom", Base::InsideRoomWithWindow, "Butler's room",
     "East SecretPassage; North ButlersRoomDoor"},
    {"MusicRoom", Base::InsideRoom, "Music room",
     "North SecondFloorLanding; West SecretPassage Secret|Silent"},
    {"Gallery", Base::InsideRoom, "Gallery", "North EastCorridor; Out EastCorridor"},
    {"EastCorridor", Base::InsideRoom, "East corridor",
     "West SecondFloorLanding; South Gallery; North EastBedroom"},
    {"EastBedroom", Base::InsideRoomWithWindow, "East bedroom",
     "South EastCorridor; Out EastCorridor"},
    {"Tower", Base::InsideRoomWithWindow, "Mansion tower", "Down TowerDoor; Out TowerDoor"},
    {"Garden", Base::OutsideRoom, "Garden",
     "In TerraceDoor; North TerraceDoor; West VegetableGarden; East FrontOfShed; South "
     "SouthGarden"},
    {"VegetableGarden", Base::OutsideRoom, "Vegetable garden", "East Garden"},
    {"SouthGarden", Base::OutsideRoom, "South Garden", "North Garden; South GardenGate"},
    {"FrontOfShed", Base::OutsideRoom, "Front of shed", "In ShedDoor; East ShedDoor; West Garden"},
    {"InsideShed", Base::InsideRoom, "Garden shed", "Out ShedDoor; West ShedDoor"},
    {"Cemetery", Base::OutsideRoom, "Cemetery", "North GardenGate; East FrontOfMausoleum"},
    {"FrontOfMausoleum", Base::OutsideRoom, "In front of Mausoleum",
     "In MausoleumDoor; East MausoleumDoor Silent; West Cemetery"},
    {"Mausoleum", Base::InsideRoom, "Mausoleum", "Out MausoleumDoor; West MausoleumDoor Silent"},
};

// Maps a direction to its word by using the enum's integer value as an index. The array therefore
// has to list the words in the same order as RoomDirections, from None at 0 to Down at 12.
const char* DirectionWord(FW::RoomDirections direction)
{
    // Thirteen entries, so only direction values 0 to 12 have a word.
    static const char* const words[] = {"None",  "North",     "NorthEast", "East",      "SouthEast",
                                        "South", "SouthWest", "West",      "NorthWest", "In",
                                        "Out",   "Up",        "Down"};
    return words[static_cast<int>(direction)];
}

std::string ExitsOf(const FW::Room& room)
{
    std::string text;
    for (const auto& [direction, exit] : room.Exits) {
        // A separator goes before every entry except the first, so there is never a leading or
        // trailing "; ".
        if (!text.empty()) text += "; ";
        text += std::string(DirectionWord(direction)) + " " + exit.DestinationId;
        std::vector<std::string> flags;
        if (exit.IsSecret()) flags.push_back("Secret");
        if (exit.IsSilent()) flags.push_back("Silent");
        // The first flag is preceded by a space and each later one by '|'. An exit with no flags
        // adds nothing after its destination.
        for (std::size_t i = 0; i < flags.size(); ++i) text += (i == 0 ? " " : "|") + flags[i];
    }
    return text;
}

// Every room is expected to carry InContainer and Silent. Outside rooms add Outside, all other
// kinds add Inside, and dark rooms also add Dark.
FW::ItemFlags FlagsOf(Base kind)
{
    using F = FW::ItemFlags;
    switch (kind) {
        case Base::OutsideRoom:
            return F::InContainer | F::Silent | F::Outside;
        case Base::DarkRoom:
            return F::InContainer | F::Silent | F::Inside | F::Dark;
        case Base::InsideRoom:
        case Base::InsideRoomWithWindow:
            // Both inside kinds fall through to the shared return below. A windowed room therefore
            // has the same flags as a plain inside room, and only the cast check tells the two
            // apart.
            break;
    }
    return F::InContainer | F::Silent | F::Inside;
}

// Each test starts from a reset context holding only the rooms made by CreateAllRooms, not the
// whole game. The destructor resets the context again so the shared singleton carries nothing into
// the next test.
class RoomsTest : public ::testing::Test {
protected:
    RoomsTest()
    {
        FW::GameContext::Instance().ResetForTests();
        FW::GameState& state = *FW::GameContext::Instance().GameState;
        Testing::CreateAllRooms(state);
    }
    ~RoomsTest() override { FW::GameContext::Instance().ResetForTests(); }

    static FW::Room* Find(const std::string& id)
    {
        return FW::GameContext::Instance().GameState->Find<FW::Room>(id);
    }
};

TEST_F(RoomsTest, EveryRoomIsOfItsKindWithItsNameAndExits)
{
    // Checking both counts means a room in the world with no row here, or a row with no room,
    // fails at once instead of being silently skipped.
    ASSERT_EQ(std::size(expectedRooms), 37u);
    ASSERT_EQ(FW::GameContext::Instance().GameState->Rooms().size(), 37u);
    for (const Expected& expected : expectedRooms) {
        // Tags every failure below with the room's id.
        SCOPED_TRACE(expected.Id);
        const FW::Room* room = Find(expected.Id);
        // Stops the test at the first missing room, because every following line dereferences
        // room.
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(room->InternalId, expected.Id);
        EXPECT_EQ(room->ShortDescription, expected.ShortDescription);
        EXPECT_EQ(ExitsOf(*room), expected.Exits);
        EXPECT_EQ(room->Flags, FlagsOf(expected.Kind));
        // For each kind exactly one of these three comparisons expects true, except InsideRoom,
        // where all three expect false.
        EXPECT_EQ(dynamic_cast<const FW::OutsideRoom*>(room) != nullptr,
                  expected.Kind == Base::OutsideRoom);
        EXPECT_EQ(dynamic_cast<const FW::InsideRoomWithWindow*>(room) != nullptr,
                  expected.Kind == Base::InsideRoomWithWindow);
        EXPECT_EQ(dynamic_cast<const FW::DarkRoom*>(room) != nullptr,
                  expected.Kind == Base::DarkRoom);
        EXPECT_EQ(room->State, FW::ItemState::None);
        // Passes when Contents is absent and when it is present but empty.
        EXPECT_FALSE(room->Contents && !room->Contents->empty());
    }
}

// Renders each room's long description, plus the dark text for dark rooms, through the screen
// service into the in-memory terminal. It checks that no '{' or '}' survives into what is shown.
TEST_F(RoomsTest, DescriptionsRenderCleanlyAndDarkRoomsHaveTheirDarkText)
{
    FW::InMemoryTerminal terminal;
    terminal.IsInputTerminal = false;
    terminal.IsOutputTerminal = false;
    FW::StdInOutScreenService screen(terminal);
    for (const Expected& expected : expectedRooms) {
        SCOPED_TRACE(expected.Id);
        const FW::Room* room = Find(expected.Id);
        std::vector<std::string> texts{room->LongDescription};
        // Only dark rooms have a second text. Every dark room except Cellar must use the stock
        // dark sentence word for word.
        if (const auto* dark = dynamic_cast<const FW::DarkRoom*>(room)) {
            texts.push_back(dark->DarkDesription);
            if (room->InternalId != "Cellar") {
                EXPECT_EQ(dark->DarkDesription, "It is very dark here, you see nothing.");
            }
        }
        for (const std::string& text : texts) {
            // Longer than 30 characters, which rules out empty or placeholder-length texts.
            EXPECT_GT(text.size(), 30u);
            screen.WriteLine(text);
            // Reads back the output for this one text, so each brace check looks at a single
            // rendered description.
            const std::string shown = terminal.TakeOutput();
            EXPECT_EQ(shown.find('{'), std::string::npos) << shown;
            EXPECT_EQ(shown.find('}'), std::string::npos) << shown;
        }
    }
}

}  // namespace
}  // namespace WexleyMansion::Game
