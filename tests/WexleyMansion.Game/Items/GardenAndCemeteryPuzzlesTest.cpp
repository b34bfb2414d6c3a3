// The garden gate, the shed door, digging, the mausoleum door and the crypts played through the
// engine on a small mausoleum world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FablewrightEngine/FluentGameDSL/DSL.h"
#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "FablewrightEngine/GameEntities/Room.h"
#include "WexleyMansion.Game/Items/Cemetery/FifthEasternCrypt.h"
#include "WexleyMansion.Game/Items/Cemetery/FifthNorthernCrypt.h"
#include "WexleyMansion.Game/Items/Cemetery/FifthNorthernCryptInside.h"
#include "WexleyMansion.Game/Items/Cemetery/FirstEasternCrypt.h"
#include "WexleyMansion.Game/Items/Cemetery/FirstNorthernCrypt.h"
#include "WexleyMansion.Game/Items/Cemetery/MausoleumDoor.h"
#include "WexleyMansion.Game/Items/Cemetery/SecondNorthernCrypt.h"
#include "WexleyMansion.Game/Items/Cemetery/ThirdEasternCrypt.h"
#include "WexleyMansion.Game/Items/Cemetery/ThirdNorthernCrypt.h"
#include "WexleyMansion.Game/Items/Cemetery/ThirdSouthernCrypt.h"
#include "WexleyMansion.Game/Items/Garden/Crowbar.h"
#include "WexleyMansion.Game/Items/Garden/GardenGate.h"
#include "WexleyMansion.Game/Items/Garden/GardenGateKey.h"
#include "WexleyMansion.Game/Items/Garden/ShedDoor.h"
#include "WexleyMansion.Game/Items/Garden/ShedDoorKey.h"
#include "WexleyMansion.Game/Items/Garden/Shovel.h"
#include "tests/FablewrightEngine/Fixtures/EngineHarness.h"

namespace WexleyMansion::Game {
namespace {

using namespace FablewrightEngine;
using FablewrightEngine::Testing::EngineHarness;
using Texts = std::vector<std::string>;

Room* AddPlainRoom(GameState& state, const std::string& id)
{
    // Gives a room its own id as its short description and a shared long description.
    auto room = std::make_unique<Room>(id);
    room->ShortDescription = id;
    room->LongDescription = "A quiet place.";
    return state.AddRoom(std::move(room));
}

// The player starts in the mausoleum, among the tools, the doors and some of the crypts; the
// vegetable garden is the one place worth digging, and the gate key waits out of play.
void BuildMausoleum(GameState& state)
{
    // The player starts here. The vegetable garden has no exits, so tests reach it only through
    // PutPlayerInLocation.
    Room* mausoleum = AddPlainRoom(state, "Mausoleum");
    AddPlainRoom(state, "VegetableGarden");
    DSL::AddContainedItem(mausoleum, DSL::CreateItem<Shovel>(state));
    DSL::AddContainedItem(mausoleum, DSL::CreateItem<Crowbar>(state));
    DSL::AddContainedItem(mausoleum, DSL::CreateItem<GardenGate>(state));
    DSL::AddContainedItem(mausoleum, DSL::CreateItem<ShedDoor>(state));
    DSL::AddContainedItem(mausoleum, DSL::CreateItem<MausoleumDoor>(state));
    DSL::AddContainedItem(mausoleum, DSL::CreateItem<FirstNorthernCrypt>(state));
    DSL::AddContainedItem(mausoleum, DSL::CreateItem<SecondNorthernCrypt>(state));
    DSL::AddContainedItem(mausoleum, DSL::CreateItem<ThirdNorthernCrypt>(state));
    DSL::AddContainedItem(mausoleum, DSL::CreateItem<FifthNorthernCrypt>(state));
    // The open crypt's inside holds the silver key and the note. It is placed in the mausoleum
    // beside the closed crypt.
    auto* inside = DSL::CreateItem<FifthNorthernCryptInside>(state);
    DSL::AddContainedItem(inside, DSL::CreateItem(state, "MasterBedroomKey", "silver key",
                                                  "A silver key.", "silver, key"));
    DSL::AddContainedItem(inside,
                          DSL::CreateReadableProp(state, "CryptNote", "note", "A dirty note.",
                                                  "The note reads: nothing.", "note"));
    DSL::AddContainedItem(mausoleum, inside);
    DSL::AddContainedItem(mausoleum, DSL::CreateItem<FirstEasternCrypt>(state));
    DSL::AddContainedItem(mausoleum, DSL::CreateItem<ThirdEasternCrypt>(state));
    DSL::AddContainedItem(mausoleum, DSL::CreateItem<FifthEasternCrypt>(state));
    DSL::AddContainedItem(mausoleum, DSL::CreateItem<ThirdSouthernCrypt>(state));
    // Both keys are created but not placed, so each keeps a null Container until a test or the
    // digging hands it over.
    DSL::CreateItem<GardenGateKey>(state);
    DSL::CreateItem<ShedDoorKey>(state);
}

class GardenAndCemeteryPuzzles : public ::testing::Test {
protected:
    // Builds the mausoleum world, makes it the start room and starts a game, so every test begins
    // there with the tools lying on the floor.
    GardenAndCemeteryPuzzles()
        : harness(EngineHarness::Options{
              .build = BuildMausoleum,
              .configure = [](Testing::FixtureGame& game) { game.StartRoom = "Mausoleum"; }})
    {
        harness.Engine->StartNewGame(false);
    }

    // What one typed line shows, prompts left out.
    Texts Type(const std::string& line)
    {
        // Clears the earlier records so that Texts holds only what this one line produced.
        harness.ClearRecords();
        harness.Input(line);
        return harness.Screen.Texts();
    }

    GameState& State() { return harness.State(); }
    int Score() { return State().CurrentScore; }

    EngineHarness harness;
};

TEST_F(GardenAndCemeteryPuzzles, DiggingFindsTheGateKeyOnlyInTheVegetableGardenAndOnlyOnce)
{
    Type("take shovel");
    // Digging anywhere but the vegetable garden is refused. It leaves the key out of play and
    // DiggedInGarden unset.
    EXPECT_EQ(Type("dig with shovel"),
              (Texts{"This is not really a good place to dig, you probably shouldn't try to make "
                     "any holes here."}));
    EXPECT_EQ(State().Find<GardenGateKey>()->Container, nullptr);
    EXPECT_FALSE(State().HasGameFlag("DiggedInGarden"));

    State().PutPlayerInLocation("VegetableGarden");
    const int before = Score();
    // The first dig in the garden puts the key straight into the player's inventory and gives two
    // points.
    EXPECT_EQ(Type("dig with shovel"),
              (Texts{"You dig around the garden, and find {white}a rusty iron key,{} which you "
                     "put into your pocket.",
                     "[score +2]"}));
    EXPECT_EQ(State().Find<GardenGateKey>()->Container, State().Player);
    // A second dig finds nothing, and the score still shows only the first dig's two points.
    EXPECT_EQ(Type("dig with shovel"),
              (Texts{"You dig around the garden, and find nothing of interest."}));
    EXPECT_EQ(Score(), before + 2);
}

// Each way of noticing the gate opens the gardener's question about its key.
TEST_F(GardenAndCemeteryPuzzles, NoticingTheGateIsRemembered)
{
    // Each case pairs one typed line with the only text it must show. Every one of these lines
    // must set FoundGardenGate.
    const std::vector<std::pair<std::string, Texts>> cases = {
        {"look at gate",
         {"A tall green gate that leads stands between the Wexley gardens and the cemerary."}},
        {"examine gate",
         {"A tall green gate that leads stands between the Wexley gardens and the cemerary."}},
        {"open gate", {"The garden gate appears to be locked and cannot be opened."}},
        {"unlock gate", {"Please specify with what do you intend to unlock the garden gate."}},
        {"unlock gate with crowbar", {"The crowbar does not seem to open the garden gate"}},
    };
    // The crowbar is taken first, so the last case has a tool to try on the gate.
    Type("take crowbar");
    for (const auto& [line, expected] : cases) {
        SCOPED_TRACE(line);
        // Clears the flag before each line, so a case passes only if that very line sets it again.
        State().UnsetGameFlag("FoundGardenGate");
        EXPECT_EQ(Type(line), expected);
        EXPECT_TRUE(State().HasGameFlag("FoundGardenGate"));
    }
}

TEST_F(GardenAndCemeteryPuzzles, OnlyTheRustyKeyUnlocksTheGate)
{
    // Both keys are handed to the player, so the only thing tested is which key fits the gate.
    State().Player->AddContent(*State().Find<GardenGateKey>(), true);
    State().Player->AddContent(*State().Find<ShedDoorKey>(), true);
    // The copper shed key is refused; only the rusty key unlocks the gate, after which it opens.
    EXPECT_EQ(Type("unlock gate with copper key"),
              (Texts{"The small copper key does not seem to open the garden gate"}));
    EXPECT_EQ(Type("unlock gate with rusty key"),
              (Texts{"You unlock the garden gate with the rusty iron key."}));
    EXPECT_EQ(Type("open gate"), (Texts{"You open the garden gate."}));
}

TEST_F(GardenAndCemeteryPuzzles, TryingTheShedDoorAsksForItsKeyOnlyUntilItIsGiven)
{
    // A failed open of the locked shed door sets FoundShed.
    EXPECT_EQ(Type("open wooden door"),
              (Texts{"The wooden door appears to be locked and cannot be opened."}));
    EXPECT_TRUE(State().HasGameFlag("FoundShed"));

    // The gardener's conversation clears the question when he hands the key over.
    State().UnsetGameFlag("FoundShed");
    // With GivenShedKey set, trying the door again no longer sets FoundShed, whether the door is
    // still locked or has already been unlocked.
    State().SetGameFlag("GivenShedKey");
    State().Player->AddContent(*State().Find<ShedDoorKey>(), true);
    Type("open wooden door");
    EXPECT_FALSE(State().HasGameFlag("FoundShed"));
    EXPECT_EQ(Type("unlock wooden door with copper key"),
              (Texts{"You unlock the wooden door with the small copper key."}));
    EXPECT_EQ(Type("open wooden door"), (Texts{"You open the wooden door."}));
    EXPECT_FALSE(State().HasGameFlag("FoundShed"));
}

TEST_F(GardenAndCemeteryPuzzles, TheMausoleumDoorOpensOnlyWithTheCrowbarForOnePointOnce)
{
    Type("take shovel");
    Type("take crowbar");
    const int before = Score();
    // While the door is still shut, each of these lines only refuses: plain opening, forcing by
    // hand, forcing with the shovel and closing.
    const std::vector<std::pair<std::string, Texts>> closed = {
        {"open stone door",
         {"The mausoleum door appears to be stuck and does not move. Maybe try forcing it "
          "somehow?"}},
        {"force stone door",
         {"You try to force the mausoleum door open, but it is too heavy to move. Maybe use "
          "something to force it with?"}},
        {"force stone door with shovel",
         {"It would seem the shovel cannot be used to force the mausoleum door open."}},
        {"close stone door", {"The mausoleum door is already closed."}},
    };
    for (const auto& [line, expected] : closed) {
        SCOPED_TRACE(line);
        EXPECT_EQ(Type(line), expected);
    }
    // Only the crowbar forces the door, for one point. Afterwards the door must not report the
    // combined Closed | Locked state.
    EXPECT_EQ(Type("force stone door with crowbar"),
              (Texts{"You put your weight into it and use the crowbar to force the mausoleum "
                     "door open. Now you can go in the mausoleum.",
                     "[score +1]"}));
    EXPECT_FALSE(State().Find<MausoleumDoor>()->HasState(ItemState::Closed | ItemState::Locked));

    // Once the door is open, every line refuses again without scoring, so the total gain stays at
    // exactly one point.
    const std::vector<std::pair<std::string, Texts>> open = {
        {"force stone door with crowbar",
         {"The mausoleum door does not require forcing any longer, it is already open."}},
        {"force stone door", {"The mausoleum door does not require forcing."}},
        {"close stone door",
         {"No need to close the mausoleum door, it was pretty difficult to open in the first "
          "place."}},
        {"open stone door", {"The mausoleum door is already opened."}},
    };
    for (const auto& [line, expected] : open) {
        SCOPED_TRACE(line);
        EXPECT_EQ(Type(line), expected);
    }
    EXPECT_EQ(Score(), before + 1);
}

TEST_F(GardenAndCemeteryPuzzles, TheFifthNorthernCryptOpensOnTheSecondForcingAndShowsTheKey)
{
    Type("take crowbar");
    const int before = Score();
    // While the crypt is closed, the silver key inside cannot be seen.
    EXPECT_EQ(Type("take silver key"), (Texts{"I don't see that here."}));
    // The first forcing with the crowbar is refused and only remembered; the crypt's inside stays
    // closed.
    EXPECT_EQ(Type("force fifth northern crypt with crowbar"),
              (Texts{"We in this game generally do not support grave robbing, so you had better "
                     "have a valid\nreason to force this crypt. This one time we stop you from "
                     "trying, but tell us once\nmore and we will let you do it."}));
    EXPECT_TRUE(State().Find<FifthNorthernCryptInside>()->HasState(ItemState::Closed));
    // The second forcing opens the crypt and points out the key and the note. A third forcing
    // answers that it is already open.
    EXPECT_EQ(Type("force fifth northern crypt with crowbar"),
              (Texts{"You try forcing the marble plaque with the crowbar and succeed. Behind the "
                     "plaque\nis just an empty space, no casket, no urn, nothing. Which is very "
                     "strange.",
                     "On closer inspection you notice a silver key and the note inside the "
                     "crypt."}));
    EXPECT_EQ(Type("force fifth northern crypt with crowbar"), (Texts{"It is already open."}));
    // The key can now be taken. No step of the crypt changes the score.
    Type("take silver key");
    EXPECT_EQ(State().FindObject("MasterBedroomKey")->Container, State().Player);
    EXPECT_EQ(Score(), before);
}

TEST_F(GardenAndCemeteryPuzzles, TheOtherCryptsOnlyRefuse)
{
    Type("take shovel");
    Type("take crowbar");
    // The refusal shared by every case, used as a prefix to which each crypt's name is appended.
    const std::string noReason =
        "We in this game do not support grave robbing, at least not without reason.\nAnd you "
        "have no reason to open ";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"open first eastern crypt", noReason + "the first eastern crypt."},
        {"force third southern crypt", noReason + "the third southern crypt."},
        {"force second northern crypt with crowbar", noReason + "the second northern crypt."},
        {"open fifth northern crypt", noReason + "the fifth northern crypt."},
        {"force fifth northern crypt with shovel",
         "First, the shovel cannot be used to force the fifth northern crypt. Second, even if "
         "if would\nbe possible, we in this game do not support grave robbing, at least not "
         "without reason.\n" +
             noReason.substr(noReason.find("And")) + "the fifth northern crypt."},
    };
    for (const auto& [line, expected] : cases) {
        SCOPED_TRACE(line);
        EXPECT_EQ(Type(line), (Texts{expected}));
    }
    // None of these refusals counts as a first forcing of the fifth crypt, and the crypt's inside
    // stays closed.
    EXPECT_FALSE(State().Find<FifthNorthernCrypt>()->HasItemFlag("TriedForcing"));
    EXPECT_TRUE(State().Find<FifthNorthernCryptInside>()->HasState(ItemState::Closed));
}

// The safe's combination comes from these plaques, so their years must be exact.
TEST_F(GardenAndCemeteryPuzzles, ThePlaquesGiveTheYearsTheSafeNeeds)
{
    // Each plaque must read exactly as given, colour tags and line breaks included. The third
    // northern crypt's plaque is blank.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"read second northern crypt",
         "{white}Abraham Wexley{}\n$\n{yellow}1908 - 1957{}\n\n{white}Hazel Scarlett "
         "Wexley{}\n$\n{yellow}1914 - 1985{}\n\nIn loving memory."},
        {"read third eastern crypt",
         "{white}Deacon Wexley{}\n$\n{yellow}1954 - 1956{}\n\nMay his young spirit live "
         "forever."},
        {"read fifth eastern crypt", "{white}Freddy Wexley{}\n$\n{yellow}1937 - 2018{}"},
        {"read first northern crypt",
         "{white}Matthew Wexley{}\n$\n{yellow}1911 - 1944{}\n$\nDied in the service of his "
         "country in France."},
        {"read third northern crypt", "The plaque has no text on it."},
    };
    for (const auto& [line, expected] : cases) {
        SCOPED_TRACE(line);
        EXPECT_EQ(Type(line), (Texts{expected}));
    }
}

}  // namespace
}  // namespace WexleyMansion::Game
