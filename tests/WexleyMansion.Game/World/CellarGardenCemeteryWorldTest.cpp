// Tests of the built cellar, garden and cemetery: every object where it starts, and the links,
// carriers, hidden contents and entry direction that only show in the assembled world.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FablewrightEngine/FluentGameDSL/DSL.h"
#include "FablewrightEngine/GameEntities/Actor.h"
#include "FablewrightEngine/GameEntities/ItemFlags.h"
#include "FablewrightEngine/GameEntities/ItemState.h"
#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "FablewrightEngine/GameEntities/ReadableProp.h"
#include "FablewrightEngine/GameEntities/Room.h"
#include "WexleyMansion.Game/Items/Garden/Crowbar.h"
#include "tests/WexleyMansion.Game/MansionHarness.h"
#include "tests/WexleyMansion.Game/World/WorldTable.h"

namespace WexleyMansion::Game {
namespace {

namespace FW = FablewrightEngine;
using FW::ItemFlags;
using FW::ItemState;
using ::testing::HasSubstr;
using ::testing::Not;
using Testing::WorldRow;

// Shorthands used in the table's flag columns.
constexpr ItemFlags Fixed = ItemFlags::Fixed;
constexpr ItemFlags Silent = ItemFlags::Silent;

// The screen's text with its wrapped rows joined again.
std::string Flowing(const std::string& text)
{
    // Example: "large \npediment" becomes "large pediment". A newline that follows any character
    // other than a space is kept.
    std::string joined;
    for (char c : text) {
        // Only a newline directly after a space is dropped, since that is how a wrapped row ends.
        if (c == '\n' && !joined.empty() && joined.back() == ' ') continue;
        joined += c;
    }
    return joined;
}

// Doors are built nowhere; once the world is linked each stands in both of its rooms and is
// held by the one built later.
const WorldRow CellarGardenCemeteryRows[] = {
    // The cellar.
    {"CellarTrapdoor", "Cellar", std::nullopt, ItemState::Closed, "cellar, trapdoor"},
    {"CellarLightSwitch", "Cellar"},
    {"ice blocks", "Larder", Fixed | Silent | ItemFlags::TooHeavy, std::nullopt,
     "large ice, block cube ice"},
    {"MeatSlab", "Larder"},
    {"MeatPiece", ""},
    {"Potatoes", "RootCellar"},
    {"SmallSackOfPotatoes", ""},
    {"WineCellarDoor", "WineCellar", std::nullopt, std::nullopt, "wine cellar, door"},
    {"WineBottle", "WineCellar"},
    {"DruggedWineBottle", ""},
    // The garden.
    {"Gardener", "VegetableGarden"},
    {"ShedDoorKey", "Gardener"},
    {"vegetables", "VegetableGarden", Fixed | Silent | ItemFlags::WouldMakeMess, std::nullopt,
     "vegetable vegetables beetroot cucumber"},
    {"GardenGateKey", ""},
    {"GardenGate", "Cemetery"},
    {"shed", "FrontOfShed", Fixed | Silent, std::nullopt, "wooden wood garden, shed"},
    {"Dog", "FrontOfShed"},
    {"Shovel", "Dog"},
    {"ShedDoor", "InsideShed"},
    {"wooden shelf3", "InsideShed", ItemFlags::OnContainer | Silent | Fixed | ItemFlags::TooLarge,
     std::nullopt, "wood wooden, shelf shelves"},
    {"Crowbar", "InsideShed"},
    // The cemetery.
    {"mausoleum", "Cemetery", Fixed | Silent | ItemFlags::OutOfReach, std::nullopt, "mausoleum"},
    {"grave", "Cemetery", Fixed | Silent | ItemFlags::TooLarge, std::nullopt,
     "grave gravestone tomb tombstone"},
    {"mausoleum2", "FrontOfMausoleum", Fixed | Silent | ItemFlags::TooLarge, std::nullopt,
     "wexley family, mausoleum"},
    {"MausoleumDoor", "Mausoleum"},
    {"FirstNorthernCrypt", "Mausoleum"},
    {"SecondNorthernCrypt", "Mausoleum"},
    {"ThirdNorthernCrypt", "Mausoleum"},
    {"FourthNorthernCrypt", "Mausoleum"},
    {"FifthNorthernCrypt", "Mausoleum"},
    {"FifthNorthernCryptInside", "Mausoleum", std::nullopt, ItemState::Closed},
    {"MasterBedroomKey", "FifthNorthernCryptInside"},
    {"CryptNote", "FifthNorthernCryptInside", Fixed | ItemFlags::Useless, std::nullopt, "note"},
    {"FirstEasternCrypt", "Mausoleum"},
    {"SecondEasternCrypt", "Mausoleum"},
    {"ThirdEasternCrypt", "Mausoleum"},
    {"FourthEasternCrypt", "Mausoleum"},
    {"FifthEasternCrypt", "Mausoleum"},
    {"FirstSouthernCrypt", "Mausoleum"},
    {"SecondSouthernCrypt", "Mausoleum"},
    {"ThirdSouthernCrypt", "Mausoleum"},
    {"FourthSouthernCrypt", "Mausoleum"},
    {"FifthSouthernCrypt", "Mausoleum"},
    {"MausoleumFlowers", "Mausoleum", Fixed | Silent, std::nullopt,
     "funerary fresh, bouquet flower flowers"},
    {"MausoleumCrypts", "Mausoleum", Fixed | Silent, std::nullopt, "crypts"},
};

// First checks every table row through ExpectWorldRows. Then it checks the relative order of these
// twelve rooms inside the world's room list.
TEST(CellarGardenCemeteryWorldTest, EveryObjectStartsWhereTheWorldPutsIt)
{
    Testing::MansionHarness mansion;
    Testing::ExpectWorldRows(mansion.State(), CellarGardenCemeteryRows);

    // The three areas' rooms, in the order they are built, after the ground floor's.
    const std::vector<std::string> expected = {"Cellar",      "Larder",           "RootCellar",
                                               "WineCellar",  "Garden",           "VegetableGarden",
                                               "SouthGarden", "FrontOfShed",      "InsideShed",
                                               "Cemetery",    "FrontOfMausoleum", "Mausoleum"};
    std::vector<std::string> built;
    for (const FW::Room* room : mansion.State().Rooms()) {
        // Filtering keeps the world's order but drops rooms of other areas. Those rooms may sit
        // between these without failing the check.
        if (std::find(expected.begin(), expected.end(), room->InternalId) != expected.end()) {
            built.push_back(room->InternalId);
        }
    }
    // Fails on a missing room as well as on a room built out of order.
    EXPECT_EQ(built, expected);
}

// Compares exact short and long descriptions of the scenery and the note's read text. It then
// checks the building in front of the mausoleum by phrases, because its description is long.
TEST(CellarGardenCemeteryWorldTest, SceneryIsDescribedInTheGamesWords)
{
    Testing::MansionHarness mansion;
    struct Scenery {
        const char* Id;
        const char* ShortDescription;
        const char* LongDescription;
    };
    const Scenery scenery[] = {
        {"ice blocks", "ice blocks",
         "Large blocks of ice that help keep the larder cool, even in the summer."},
        {"vegetables", "vegetables",
         "There are a lot of vegetables here, beetroot, cucumbers, just to mention a few.\nThe "
         "garden is well kept and organized."},
        {"shed", "shed", "It's a wooden garden shed with a door."},
        {"wooden shelf3", "wooden shelf",
         "Wooden shelves line the walls of the shed, but they are empty."},
        {"mausoleum", "mausoleum", "The mausoleum is to the east of here."},
        {"grave", "grave", "Looks like a normal grave to me."},
        {"CryptNote", "note", "A dirty piece of paper with some text on it."},
        {"MausoleumFlowers", "funerary bouquet",
         "The funerary bouquet is on the floor in front of the fifth crypt on the north. It has "
         "white lillies and roses and some green leaves in between."},
        {"MausoleumCrypts", "crypts",
         "There are 15 crypts here, five on the northern wall, five on the eastern wall and five "
         "on the southern wall. If you want to take a closer look, tell me which one you want to "
         "examine."},
    };
    for (const Scenery& row : scenery) {
        SCOPED_TRACE(row.Id);
        // FindObject looks items up by id, so ids with spaces such as "ice blocks" are used as
        // they stand.
        const FW::Item* item = mansion.State().FindObject(row.Id);
        EXPECT_EQ(item->ShortDescription, row.ShortDescription);
        EXPECT_EQ(item->LongDescription, row.LongDescription);
    }
    // The note is also required to be a ReadableProp, since ReadDescription exists only there.
    const auto* note = mansion.State().Find<FW::ReadableProp>("CryptNote");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->ReadDescription,
              "The note reads: Key to be used only in utmost emergency, in the case of "
              "unforeseen circumstances!");

    // The building in front of the mausoleum is told in full; the family name shows in white.
    mansion.State().PutPlayerInLocation("FrontOfMausoleum");
    // Typed in FrontOfMausoleum, where mausoleum2 is the object listing "wexley" among its words.
    // Flowing rejoins the wrapped rows, so a phrase such as "ancient greek temple" still matches
    // when a row break fell inside it.
    const std::string shown = Flowing(mansion.Type("examine wexley mausoleum"));
    // Colour marks are not stripped here, so "<white>Wexley Family <grey>" checks the colour as
    // well as the words.
    for (const char* part : {"only", "cemetery", "ancient greek temple", "pillars",
                             "large pediment", "<white>Wexley Family <grey>", "black letters"}) {
        EXPECT_THAT(shown, HasSubstr(part));
    }
}

// Every door must be in the contents of both rooms it links. The trapdoor is then walked both
// ways.
TEST(CellarGardenCemeteryWorldTest, EveryDoorStandsInBothOfItsRooms)
{
    Testing::MansionHarness mansion;
    FW::GameState& state = mansion.State();
    struct Link {
        const char* Door;
        const char* First;
        const char* Second;
    };
    // The trapdoor was built before the cellar existed.
    const Link links[] = {{"CellarTrapdoor", "Kitchen", "Cellar"},
                          {"WineCellarDoor", "Cellar", "WineCellar"},
                          {"GardenGate", "SouthGarden", "Cemetery"},
                          {"ShedDoor", "FrontOfShed", "InsideShed"},
                          {"MausoleumDoor", "FrontOfMausoleum", "Mausoleum"}};
    for (const Link& link : links) {
        FW::Item* door = state.FindObject(link.Door);
        for (const char* roomId : {link.First, link.Second}) {
            // Contents is optional, so the assertion comes before the dereference below.
            const auto& contents = state.Find<FW::Room>(roomId)->Contents;
            ASSERT_TRUE(contents.has_value()) << roomId;
            // Compares pointers, so the exact door object must be present, not one that merely
            // looks the same.
            EXPECT_NE(std::find(contents->begin(), contents->end(), door), contents->end())
                << link.Door << " in " << roomId;
        }
    }
    // The Kitchen's "Down CellarTrapdoor" exit and the Cellar's "Up CellarTrapdoor" exit must lead
    // into each other once the trapdoor is open.
    state.PutPlayerInLocation("Kitchen");
    mansion.Type("open trapdoor");
    mansion.Type("down");
    EXPECT_EQ(state.Player->Location->InternalId, "Cellar");
    mansion.Type("up");
    EXPECT_EQ(state.Player->Location->InternalId, "Kitchen");
}

TEST(CellarGardenCemeteryWorldTest, TheKeyAndTheNoteShowOnlyOnceTheCryptIsForced)
{
    Testing::MansionHarness mansion;
    FW::GameState& state = mansion.State();
    state.PutPlayerInLocation("Mausoleum");
    // Puts the crowbar straight into the player's contents, skipping the trip to the shed.
    FW::DSL::AddContainedItem(state.Player, state.Find<Crowbar>());
    // Before the crypt is forced, neither the note nor the silver key can be found.
    EXPECT_THAT(mansion.Type("read note"), HasSubstr("I don't see that here."));
    EXPECT_THAT(mansion.Type("examine silver key"), HasSubstr("I don't see that here."));

    // The same line is typed twice, and only the answer to the second is checked.
    mansion.Type("force fifth northern crypt with crowbar");
    EXPECT_THAT(mansion.Type("force fifth northern crypt with crowbar"),
                HasSubstr("a silver key and the note inside the crypt."));
    EXPECT_THAT(Flowing(mansion.Type("read note")),
                HasSubstr("The note reads: Key to be used only in utmost emergency, in the case "
                          "of unforeseen circumstances!"));
    // The note's row carries Useless, and taking it is refused with this answer.
    EXPECT_THAT(mansion.Type("take note"),
                HasSubstr("The note seems pretty useless, no point in carrying it around."));
    EXPECT_THAT(mansion.Type("take silver key"), Not(HasSubstr("I don't see that here.")));
    // The key must end up held directly by the player.
    EXPECT_EQ(state.FindObject("MasterBedroomKey")->Container, state.Player);
}

// Entering depends on where the player stands. Cemetery has no In exit, and its mausoleum is
// out-of-reach scenery. FrontOfMausoleum has "In MausoleumDoor", which works once the door is
// open.
TEST(CellarGardenCemeteryWorldTest, OnlyTheMausoleumAtItsDoorCanBeEntered)
{
    Testing::MansionHarness mansion;
    FW::GameState& state = mansion.State();
    state.PutPlayerInLocation("Cemetery");
    EXPECT_THAT(mansion.Type("enter mausoleum"),
                HasSubstr("I don't know how to enter the mausoleum."));
    // The failed attempt leaves the player where they were.
    EXPECT_EQ(state.Player->Location->InternalId, "Cemetery");

    state.PutPlayerInLocation("FrontOfMausoleum");
    // Clears both state bits directly, so the test does not have to unlock and open the door by
    // typing.
    state.FindObject("MausoleumDoor")->UnsetState(ItemState::Closed | ItemState::Locked);
    mansion.Type("enter mausoleum");
    EXPECT_EQ(state.Player->Location->InternalId, "Mausoleum");
}

}  // namespace
}  // namespace WexleyMansion::Game
