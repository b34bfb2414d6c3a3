// Tests of the game state's registry, common items, flags, variables, score and door linking.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FablewrightEngine/Commands/GameDictionary.h"
#include "FablewrightEngine/GameContext.h"
#include "FablewrightEngine/GameEntities/Container.h"
#include "FablewrightEngine/GameEntities/Item.h"
#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "FablewrightEngine/GameEntities/Room.h"
#include "FablewrightEngine/GameEntities/TravelThroughRoom.h"
#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/Utils/Errors.h"
#include "tests/FablewrightEngine/Fixtures/EngineHarness.h"

namespace FablewrightEngine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class BrassKey final : public Item {
public:
    // The constructor passes ClassName as the id, so the same object is found by class with
    // Find<BrassKey>() and by the id "BrassKey".
    FW_CLASS(BrassKey)
    BrassKey() : Item(ClassName) {}
};

class GameStateTest : public ::testing::Test {
protected:
    // Each test starts from a reset singleton state and leaves one behind.
    GameStateTest() { GameContext::Instance().ResetForTests(); }
    ~GameStateTest() override { GameContext::Instance().ResetForTests(); }

    GameState& State() { return *GameContext::Instance().GameState; }
    Item* AddItem(const std::string& id, std::vector<std::string> nouns = {},
                  std::vector<std::string> adjectives = {})
    {
        // The state takes ownership, and the returned pointer stays usable for the rest of the
        // test.
        return State().AddItem(std::make_unique<Item>(id), nouns, adjectives);
    }
    Room* AddRoom(const std::string& id) { return State().AddRoom(std::make_unique<Room>(id)); }
};

// Collects InternalId from any range of object pointers in the range's order, so expectations can
// compare plain ids.
std::vector<std::string> IdsOf(const auto& objects)
{
    std::vector<std::string> ids;
    for (const auto* object : objects) ids.push_back(object->InternalId);
    return ids;
}

TEST_F(GameStateTest, RegistryKeepsRegistrationOrderAndListsByKind)
{
    AddRoom("Hall");
    AddItem("Lamp");
    AddRoom("Cellar");
    State().SetupPlayer();

    // All objects share one registry in registration order, kinds mixed; Rooms, Items and Actors
    // keep that same relative order for each kind, and SetupPlayer registers the player as
    // "__Player__".
    EXPECT_THAT(State().AllGameObjects().Keys(),
                ElementsAre("Hall", "Lamp", "Cellar", "__Player__"));
    EXPECT_THAT(IdsOf(State().Rooms()), ElementsAre("Hall", "Cellar"));
    EXPECT_THAT(IdsOf(State().Items()), ElementsAre("Lamp"));
    EXPECT_THAT(IdsOf(State().Actors()), ElementsAre("__Player__"));
}

TEST_F(GameStateTest, SecondObjectUnderATakenIdFailsButJoinsItsList)
{
    AddItem("Lamp");
    Item* second = nullptr;
    try {
        auto duplicate = std::make_unique<Item>("Lamp");
        second = duplicate.get();
        // Ownership moves to the state with this call; second keeps a raw pointer to compare with
        // afterwards.
        State().AddItem(std::move(duplicate), {}, {});
        FAIL() << "a taken id was registered twice";
    } catch (const EngineError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Lamp"));
    }
    // The failed call has still appended the duplicate to the item list, while the id keeps naming
    // the first Lamp.
    ASSERT_EQ(State().Items().size(), 2u);
    EXPECT_EQ(State().Items().back(), second);
    EXPECT_NE(State().Find<Item>("Lamp"), second);

    AddRoom("Hall");
    EXPECT_THROW(AddRoom("Hall"), EngineError);
    // Rooms behave the same way: the throw still leaves two rooms in the list.
    EXPECT_EQ(State().Rooms().size(), 2u);
}

TEST_F(GameStateTest, FindByIdAndByClass)
{
    Room* hall = AddRoom("Hall");
    BrassKey* key = State().AddItem(std::make_unique<BrassKey>(), {"key"}, {"brass"});
    State().SetupPlayer();

    EXPECT_EQ(State().Find<Room>("Hall"), hall);
    // A Room is also found when a Container is asked for, just as the key is found when an Item is
    // asked for: lookup accepts a derived class.
    EXPECT_EQ(State().Find<Container>("Hall"), hall);
    EXPECT_EQ(State().Find<BrassKey>(), key);
    EXPECT_EQ(State().Find<Item>("BrassKey"), key);
    // Another class is no error: it gives none.
    EXPECT_EQ(State().Find<Room>("__Player__"), nullptr);
    EXPECT_EQ(State().Find<BrassKey>("Hall"), nullptr);
    // An unknown id, unlike a wrong class, throws KeyNotFoundError naming the id.
    try {
        State().Find<Item>("Sofa");
        FAIL() << "an unknown id was found";
    } catch (const KeyNotFoundError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Sofa"));
    }
}

TEST_F(GameStateTest, FindWithoutIdNamesTheMissingClass)
{
    try {
        // Without an id, Find looks for an object of the class; when there is none, the error
        // names the class.
        State().Find<BrassKey>();
        FAIL() << "a class without an object was found";
    } catch (const KeyNotFoundError& error) {
        EXPECT_THAT(error.what(), HasSubstr("BrassKey"));
    }
}

TEST_F(GameStateTest, WordsBecomeDictionaryIdsAndActorsGetNounsOnly)
{
    GameDictionary& dictionary = *GameContext::Instance().Dictionary;
    Item* first = AddItem("Key1", {"key"}, {"brass", "small"});
    Item* second = AddItem("Key2", {"key", "thing"}, {"iron"});
    ASSERT_TRUE(first->Nouns && second->Nouns && first->Adjectives);
    // Both objects hold the one id the dictionary has for "key".
    EXPECT_EQ(first->Nouns->at(0), second->Nouns->at(0));
    EXPECT_EQ(first->Nouns->at(0), dictionary.Find("key", WordType::Noun)->Id());
    EXPECT_EQ(first->Adjectives->at(1), dictionary.Find("small", WordType::Adjective)->Id());
    EXPECT_EQ(second->Nouns->size(), 2u);
    // New words take their ids object by object, each object's nouns before its adjectives.
    EXPECT_LT(first->Adjectives->at(1), second->Nouns->at(1));
    // Key1 adds key, brass and small, then Key2 adds only thing and iron, since key is already
    // known; so small < thing < iron.
    EXPECT_LT(second->Nouns->at(1), second->Adjectives->at(0));

    // AddActor takes nouns only, so the actor's Adjectives is left without a value rather than
    // holding an empty list.
    auto* player = State().AddActor(std::make_unique<PlayerActor>(), {"me"});
    ASSERT_TRUE(player->Nouns.has_value());
    EXPECT_EQ(player->Nouns->at(0), dictionary.Find("me", WordType::Noun)->Id());
    EXPECT_FALSE(player->Adjectives.has_value());
}

TEST_F(GameStateTest, FlagsAreFalseUntilSetAndStayListedWhenUnset)
{
    EXPECT_FALSE(State().HasGameFlag("BellRung"));
    // The flag table starts empty: a flag is absent, not stored as false, until it is first set.
    EXPECT_TRUE(State().Flags().Empty());
    State().SetGameFlag("BellRung");
    State().SetGameFlag("DoorOpen");
    EXPECT_TRUE(State().HasGameFlag("BellRung"));
    State().UnsetGameFlag("BellRung");
    EXPECT_FALSE(State().HasGameFlag("BellRung"));
    // Unsetting keeps the entry, set to false, instead of removing it, so the keys stay in
    // first-set order: BellRung, DoorOpen.
    ASSERT_NE(State().Flags().Find("BellRung"), nullptr);
    EXPECT_FALSE(*State().Flags().Find("BellRung"));
    EXPECT_THAT(State().Flags().Keys(), ElementsAre("BellRung", "DoorOpen"));
}

TEST_F(GameStateTest, VariablesHoldTextAndNumbers)
{
    EXPECT_FALSE(State().IsGameVariableSet("Code"));
    EXPECT_EQ(State().GetGameVariable("Code"), std::nullopt);
    // A missing variable gives nullopt in text form but KeyNotFoundError in number form.
    EXPECT_THROW(State().GetGameVariableInt("Code"), KeyNotFoundError);

    State().SetGameVariable("Code", -5);
    // Numbers are stored as their decimal text.
    EXPECT_EQ(State().GetGameVariable("Code"), "-5");
    State().SetGameVariable("Name", "Wexley");
    EXPECT_EQ(State().GetGameVariable("Name"), "Wexley");
    EXPECT_TRUE(State().IsGameVariableSet("Name"));

    struct Case {
        const char* text;
        std::optional<int32_t> number;
    };
    // Accepted are surrounding spaces, a sign and the whole int32 range; rejected with FormatError
    // are one past the maximum, inner spaces, empty text, trailing letters and hex.
    const Case cases[] = {
        {" 42 ", 42},
        {"-7", -7},
        {"+3", 3},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"4 2", std::nullopt},
        {"", std::nullopt},
        {"12a", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const Case& c : cases) {
        State().SetGameVariable("Number", std::string(c.text));
        if (c.number) {
            EXPECT_EQ(State().GetGameVariableInt("Number"), *c.number) << '"' << c.text << '"';
        } else {
            EXPECT_THROW(State().GetGameVariableInt("Number"), FormatError) << '"' << c.text << '"';
        }
    }
}

TEST_F(GameStateTest, CommonItemsAreFiledByKindOutsideFirst)
{
    Item* both = AddItem("Air");
    both->Flags = ItemFlags::Inside | ItemFlags::Outside;
    Item* floor = AddItem("Floor");
    floor->Flags = ItemFlags::Inside;
    Item* neither = AddItem("Rock");

    // MakeCommonItem returns its argument; Rock, with neither flag, is filed under no kind.
    EXPECT_EQ(State().MakeCommonItem(both), both);
    State().MakeCommonItem(floor);
    EXPECT_EQ(State().MakeCommonItem(neither), neither);

    // Air, filed first, goes under Outside before Inside, so the keys list Outside first even
    // though Floor is Inside only.
    EXPECT_THAT(State().CommonItems().Keys(), ElementsAre(ItemFlags::Outside, ItemFlags::Inside));
    EXPECT_THAT(IdsOf(State().CommonItems().At(ItemFlags::Outside)), ElementsAre("Air"));
    // An item with both flags is filed under both kinds, in the order it was made common.
    EXPECT_THAT(IdsOf(State().CommonItems().At(ItemFlags::Inside)), ElementsAre("Air", "Floor"));
}

TEST_F(GameStateTest, SwapPutsTheNewObjectAtTheEndAndTakesTheOldOneOutOfPlay)
{
    Room* hall = AddRoom("Hall");
    Item* candle = AddItem("Candle");
    Item* vase = AddItem("Vase");
    Item* litCandle = AddItem("LitCandle");
    hall->AddContent(*candle);
    hall->AddContent(*vase);

    // The new item goes to the end of the hall's contents, not into the candle's place, and takes
    // the hall as its container.
    State().SwapItems(candle, litCandle);
    EXPECT_THAT(IdsOf(*hall->Contents), ElementsAre("Vase", "LitCandle"));
    EXPECT_EQ(litCandle->Container, hall);
    EXPECT_EQ(candle->Container, nullptr);
    // The old item leaves play but stays registered under its id.
    EXPECT_EQ(State().Find<Item>("Candle"), candle);

    // Swapping out an item that sits in no container throws; removal clears the vase's container,
    // and removing it a second time throws.
    EXPECT_THROW(State().SwapItems(candle, vase), EngineError);
    State().RemoveItem(vase);
    EXPECT_EQ(vase->Container, nullptr);
    EXPECT_THROW(State().RemoveItem(vase), EngineError);
}

TEST_F(GameStateTest, InvertDirectionGivesTheOppositeAndRefusesNone)
{
    using D = RoomDirections;
    // Each of the twelve directions maps to its opposite, and since every pair is listed both ways
    // the mapping is checked in both directions.
    const std::pair<D, D> table[] = {
        {D::North, D::South}, {D::NorthEast, D::SouthWest},
        {D::East, D::West},   {D::SouthEast, D::NorthWest},
        {D::South, D::North}, {D::SouthWest, D::NorthEast},
        {D::West, D::East},   {D::NorthWest, D::SouthEast},
        {D::In, D::Out},      {D::Out, D::In},
        {D::Up, D::Down},     {D::Down, D::Up},
    };
    for (const auto& [direction, opposite] : table) {
        EXPECT_EQ(GameState::InvertDirection(direction), opposite);
    }
    EXPECT_THROW(GameState::InvertDirection(D::None), InvalidOperationError);
    // The cast value 13 is refused in the same way as None.
    EXPECT_THROW(GameState::InvertDirection(static_cast<D>(13)), InvalidOperationError);
}

TEST_F(GameStateTest, GenerateInternalNameJoinsWithDots)
{
    // The name starts with "__$_" and dots join the parts, so a single part gets no dot; event
    // keys such as "__$_Bell.Answer" take this form.
    EXPECT_EQ(GameState::GenerateInternalName(std::string("Journal"), "Hot"), "__$_Journal.Hot");
    EXPECT_EQ(GameState::GenerateInternalName("a", "b", "c"), "__$_a.b.c");
    EXPECT_EQ(GameState::GenerateInternalName("x"), "__$_x");
}

TEST_F(GameStateTest, SetupDoorsLinksEachPassageBackToTheRoomsThatLeadIn)
{
    Room* hall = AddRoom("Hall");
    Room* study = AddRoom("Study");
    Room* garden = AddRoom("Garden");
    // Created like the game's doors: registered as an item and placed nowhere.
    auto* door = State().AddItem(std::make_unique<TravelThroughRoom>("Door"), {"door"}, {});
    hall->Exits.Add(RoomDirections::North, Room::RoomExit("Door", ExitFlags::Secret));
    hall->Exits.Add(RoomDirections::Up, Room::RoomExit("Door"));
    hall->Exits.Add(RoomDirections::East, Room::RoomExit("Garden"));
    // The study's way in has the same opposite as the hall's north: the later room wins.
    study->Exits.Add(RoomDirections::North, Room::RoomExit("Door"));
    garden->Exits.Add(RoomDirections::West, Room::RoomExit("Hall"));

    // Traced: hall North to Door gives the door South to Hall; hall Up gives Down to Hall; study
    // North gives South again, which now leads to Study but keeps its first place; exits to Garden
    // and Hall add nothing.
    State().SetupDoors();

    std::vector<std::pair<RoomDirections, std::string>> doorExits;
    for (const auto& [direction, exit] : door->Exits) {
        doorExits.emplace_back(direction, exit.DestinationId);
        // The door's exits carry no flags, so the hall's Secret is not copied over.
        EXPECT_EQ(exit.Flags, ExitFlags::None);
    }
    EXPECT_THAT(doorExits, ElementsAre(std::pair{RoomDirections::South, std::string("Study")},
                                       std::pair{RoomDirections::Down, std::string("Hall")}));
    // Each room with a way into the door holds it once, even the hall, which has two such exits.
    EXPECT_THAT(IdsOf(*hall->Contents), ElementsAre("Door"));
    EXPECT_THAT(IdsOf(*study->Contents), ElementsAre("Door"));
    // The door's container is the study, the last room that took it.
    EXPECT_EQ(door->Item::Container, study);
    // Nothing was placed in the garden, so it never got a contents list.
    EXPECT_FALSE(garden->Contents.has_value());
}

TEST_F(GameStateTest, SetupDoorsNamesAnExitToAnUnknownId)
{
    AddRoom("Hall")->Exits.Add(RoomDirections::North, Room::RoomExit("Nowhere"));
    try {
        // Every exit destination must name a registered object; otherwise KeyNotFoundError names
        // the missing id.
        State().SetupDoors();
        FAIL() << "an exit to an unknown id was linked";
    } catch (const KeyNotFoundError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Nowhere"));
    }
}

TEST_F(GameStateTest, SetupPlayerRegistersThePlayerWithoutAPlace)
{
    State().SetupPlayer();
    PlayerActor* player = State().Player;
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->InternalId, "__Player__");
    // The player gets exactly these three flags.
    EXPECT_EQ(player->Flags,
              ItemFlags::InContainer | ItemFlags::Silent | ItemFlags::SilentContainer);
    EXPECT_EQ(State().Find<PlayerActor>("__Player__"), player);
    // The player has no location and no nouns until later calls give them, though the noun list is
    // present.
    EXPECT_EQ(player->Location, nullptr);
    EXPECT_TRUE(player->Nouns.has_value() && player->Nouns->empty());
}

TEST_F(GameStateTest, PutPlayerInLocationNeedsARoom)
{
    AddItem("Lamp");
    State().SetupPlayer();
    // A registered object that is not a room throws EngineError, and an unknown id throws
    // KeyNotFoundError.
    EXPECT_THROW(State().PutPlayerInLocation("Lamp"), EngineError);
    EXPECT_THROW(State().PutPlayerInLocation("Nowhere"), KeyNotFoundError);
}

TEST_F(GameStateTest, RandomDrawsStayBelowTheBound)
{
    // A fixed seed makes the draws the same from run to run.
    State().Random().seed(7);
    for (int i = 0; i < 100; ++i) {
        const int32_t draw = State().NextRandom(3);
        EXPECT_GE(draw, 0);
        EXPECT_LT(draw, 3);
    }
    // With bound 1 the only possible draw is 0, and bound 0 is out of range and throws.
    EXPECT_EQ(State().NextRandom(1), 0);
    EXPECT_THROW(State().NextRandom(0), ArgumentOutOfRangeError);
}

// Score needs the engine: it announces the points and refreshes the title.
TEST(GameStateScoreTest, AddScoreAnnouncesEveryAmountAndRetitles)
{
    Testing::EngineHarness harness;
    GameState& state = harness.State();
    // Placing the player produces output, so the records are cleared before scoring.
    state.PutPlayerInStartLocation();
    harness.ClearRecords();

    state.AddScore(3);
    state.AddScore(0);
    state.AddScore(-2);

    // 3 + 0 - 2 = 1.
    EXPECT_EQ(state.CurrentScore, 1);
    // Every call announces its amount, zero included; the text is "+" followed by the number as
    // written, so -2 shows as "+-2".
    EXPECT_THAT(harness.Screen.Texts(), ElementsAre("[score +3]", "[score +0]", "[score +-2]"));
    // The title is rewritten on every call, even after the zero, when it stays the same, and it
    // shows the running total out of 74.
    EXPECT_THAT(harness.Screen.Titles(),
                ElementsAre("Foyer - [Score: 3 out of 74]", "Foyer - [Score: 3 out of 74]",
                            "Foyer - [Score: 1 out of 74]"));
    // The debug channel records the same texts as the screen.
    EXPECT_THAT(harness.Debug.Records(), ElementsAre("[score +3]", "[score +0]", "[score +-2]"));
}

}  // namespace
}  // namespace FablewrightEngine
