// A small piece of the mansion for the actor tests: the foyer, the kitchen north of it and a
// cellar east of it, the five actors with their scripts, and the items they take, all
// registered and placed by the tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "FablewrightEngine/Dialog/ActorDialog.h"
#include "FablewrightEngine/Engine.h"
#include "FablewrightEngine/EngineDialogRunner.h"
#include "FablewrightEngine/FluentGameDSL/DSL.h"
#include "FablewrightEngine/GameEntities/InsideRoom.h"
#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/Utils/Errors.h"
#include "WexleyMansion.Game/Actors/Butler.h"
#include "WexleyMansion.Game/Actors/Dog.h"
#include "WexleyMansion.Game/Actors/Gardener.h"
#include "WexleyMansion.Game/Actors/LordWexley.h"
#include "WexleyMansion.Game/Actors/Maid.h"
#include "WexleyMansion.Game/Items/Cellar/MeatPiece.h"
#include "WexleyMansion.Game/Items/Cellar/MeatSlab.h"
#include "WexleyMansion.Game/Items/Cellar/SmallSackOfPotatoes.h"
#include "WexleyMansion.Game/Items/Garden/ShedDoorKey.h"
#include "WexleyMansion.Game/Items/Garden/Shovel.h"
#include "WexleyMansion.Game/Items/GroundFloor/CarrotSeeds.h"
#include "WexleyMansion.Game/Items/GroundFloor/WineGlass.h"
#include "WexleyMansion.Game/Items/GroundFloor/WineGlassWithDruggedWine.h"
#include "WexleyMansion.Game/Items/GroundFloor/WineGlassWithWine.h"
#include "WexleyMansion.Game/Items/SecondFloor/DirtySilverMedal.h"
#include "WexleyMansion.Game/Items/SecondFloor/SilverMedal.h"
#include "WexleyMansion.Game/Resources.h"
#include "tests/FablewrightEngine/Fixtures/EngineHarness.h"

namespace WexleyMansion::Game::Testing {

using FablewrightEngine::ActorDialog;
using FablewrightEngine::GameState;
using FablewrightEngine::Item;
using FablewrightEngine::RoomDirections;

// The script compiled into the game under that file name.
inline std::unique_ptr<ActorDialog> LoadScript(const std::string& file)
{
    const std::optional<std::string_view> bytes = FindResource("WexleyMansion.Game.Actors." + file);
    if (!bytes) throw FablewrightEngine::KeyNotFoundError("No resource " + file);
    return ActorDialog::Load(*bytes);
}

inline FablewrightEngine::Room* AddRoom(GameState& state, const std::string& id,
                                        RoomDirections back, const std::string& backTo)
{
    auto room = std::make_unique<FablewrightEngine::InsideRoom>(id);
    room->ShortDescription = id;
    room->LongDescription = "The " + id + ".";
    if (!backTo.empty()) room->Exits.Add(back, FablewrightEngine::Room::RoomExit(backTo));
    return state.AddRoom(std::move(room));
}

// Foyer: north to the kitchen (where the maid may go), east to the cellar (where she may not).
inline void BuildActorsWorld(GameState& state)
{
    using FablewrightEngine::Room;
    FablewrightEngine::Room* foyer = AddRoom(state, "Foyer", RoomDirections::None, "");
    foyer->Exits.Add(RoomDirections::North, Room::RoomExit("Kitchen"));
    foyer->Exits.Add(RoomDirections::East, Room::RoomExit("Cellar"));
    AddRoom(state, "Kitchen", RoomDirections::South, "Foyer");
    AddRoom(state, "Cellar", RoomDirections::West, "Foyer");

    // Created as the world builders create them: the butler and the maid with the words
    // given here, the others with their classes' own.
    using FablewrightEngine::DSL;
    DSL::WithDialog(DSL::CreateItem<Butler>(state, "butler"), LoadScript("butler.acd"));
    DSL::WithDialog(DSL::CreateItem<Maid>(state, "maid"), LoadScript("maid.acd"));
    DSL::WithDialog(DSL::CreateItem<Gardener>(state), LoadScript("gardener.acd"));
    DSL::WithDialog(DSL::CreateItem<Dog>(state), LoadScript("dog.acd"));
    DSL::WithDialog(DSL::CreateItem<LordWexley>(state), LoadScript("lordwexley.acd"));

    DSL::CreateItem<WineGlass>(state);
    DSL::CreateItem<WineGlassWithWine>(state);
    DSL::CreateItem<WineGlassWithDruggedWine>(state);
    DSL::CreateItem<CarrotSeeds>(state);
    DSL::CreateItem<SmallSackOfPotatoes>(state);
    DSL::CreateItem<DirtySilverMedal>(state);
    DSL::CreateItem<SilverMedal>(state);
    DSL::CreateItem<MeatPiece>(state);
    DSL::CreateItem<ShedDoorKey>(state);
    DSL::CreateItem<Shovel>(state);
    DSL::CreateItem(state, "Bone", "bone", "A bone.", "bone");
}

// The player stands in the foyer; a test puts the actors and items where it needs them.
class ActorsTest : public ::testing::Test {
protected:
    ActorsTest() : harness(WorldOptions())
    {
        State().PutPlayerInLocation("Foyer");
        harness.ClearRecords();
    }

    static FablewrightEngine::Testing::EngineHarness::Options WorldOptions()
    {
        FablewrightEngine::Testing::EngineHarness::Options options;
        options.build = BuildActorsWorld;
        return options;
    }

    GameState& State() const { return harness.State(); }
    FablewrightEngine::PlayerActor& Player() const { return *State().Player; }
    template <class T>
    T& Get() const
    {
        return *State().Find<T>();
    }
    Item& Bone() const { return *State().FindObject("Bone"); }
    FablewrightEngine::Room& Room(const std::string& id) const
    {
        return *State().Find<FablewrightEngine::Room>(id);
    }
    // Brings the actor into the foyer without a word, as the world builders do.
    template <class T>
    T& Present()
    {
        T& actor = Get<T>();
        actor.Enter(Room("Foyer"), RoomDirections::None);
        harness.ClearRecords();
        return actor;
    }
    Item& Hold(Item& item)
    {
        Player().AddContent(item, true);
        return item;
    }

    // What the screen showed for one typed line or key.
    std::vector<std::string> Type(const std::string& line)
    {
        harness.ClearRecords();
        harness.Input(line);
        return Shown();
    }
    // The texts shown since the records were last cleared, prompts left out.
    std::vector<std::string> Shown() const { return harness.Screen.Texts(); }
    // The options of the conversation under way, as listed.
    std::vector<std::string> OptionsIn(const std::vector<std::string>& shown) const
    {
        std::vector<std::string> options;
        for (const std::string& text : shown) {
            if (text.size() > 3 && text[0] >= '1' && text[0] <= '9' && text.substr(1, 2) == ". ")
                options.push_back(text.substr(3));
        }
        return options;
    }
    bool InConversation() const
    {
        return harness.Engine->ParseMode() == FablewrightEngine::EngineParseMode::Dialog;
    }
    bool Flag(const std::string& name) const { return State().HasGameFlag(name); }
    // The event the owner has waiting under that name, or nullptr.
    const FablewrightEngine::GameEvent* Event(const Item& owner, const std::string& name) const
    {
        return State().Events().Find(GameState::GenerateInternalName(owner.InternalId, name));
    }
    void WaitTurns(int turns)
    {
        for (int turn = 0; turn < turns; ++turn) harness.Input("wait");
    }

    // Seeds the generator so that its next draw below 100 gives the value.
    void NextDrawIs(int32_t value)
    {
        for (uint32_t seed = 0;; ++seed) {
            std::mt19937 probe(seed);
            if (std::uniform_int_distribution<int32_t>(0, 99)(probe) == value) {
                State().Random().seed(seed);
                return;
            }
        }
    }

    FablewrightEngine::Testing::EngineHarness harness;
};

// A line an actor says, as the screen receives it, and the empty line after it.
inline std::vector<std::string> Says(const std::string& who, const std::string& text)
{
    return {"{cyan}" + who + " says:{} " + text + "\n", ""};
}

}  // namespace WexleyMansion::Game::Testing
