// A small world with one object of every kind that saves something of its own, an engine on it
// with a fixed clock, in a scratch working directory, and helpers to save and load.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FablewrightEngine/Commands/AllVerbs.h"
#include "FablewrightEngine/Commands/CommandContext.h"
#include "FablewrightEngine/GameContext.h"
#include "FablewrightEngine/GameEntities/Actor.h"
#include "FablewrightEngine/GameEntities/Container.h"
#include "FablewrightEngine/GameEntities/DarkRoom.h"
#include "FablewrightEngine/GameEntities/Door.h"
#include "FablewrightEngine/GameEntities/InsideRoom.h"
#include "FablewrightEngine/GameEntities/Item.h"
#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "FablewrightEngine/GameEntities/Wearable.h"
#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/GameStateData.h"
#include "tests/FablewrightEngine/Fixtures/EngineHarness.h"
#include "tests/FablewrightEngine/Saves/ScratchDirectory.h"

namespace FablewrightEngine::Testing {

// Foyer -north- OakDoor -north- Library; Foyer -down- Cellar (dark). In the foyer a lamp, a
// closed box with a coin, a hat and an old knife; a sharp knife waits out of play to replace
// it. The butler stands in the library and polishes every two turns.
inline void BuildSaveWorld(GameState& state)
{
    auto foyer = std::make_unique<InsideRoom>("Foyer");
    foyer->ShortDescription = "Foyer";
    foyer->LongDescription = "A grand foyer.";
    foyer->Exits.Add(RoomDirections::North, Room::RoomExit("OakDoor"));
    foyer->Exits.Add(RoomDirections::Down, Room::RoomExit("Cellar"));
    Room* foyerRoom = state.AddRoom(std::move(foyer));

    auto library = std::make_unique<InsideRoom>("Library");
    library->ShortDescription = "Library";
    library->LongDescription = "Shelves of books.";
    library->Exits.Add(RoomDirections::South, Room::RoomExit("OakDoor"));
    Room* libraryRoom = state.AddRoom(std::move(library));

    auto cellar = std::make_unique<DarkRoom>("Cellar");
    cellar->ShortDescription = "Cellar";
    cellar->LongDescription = "A damp cellar.";
    cellar->DarkDesription = "It is pitch dark.";
    cellar->Exits.Add(RoomDirections::Up, Room::RoomExit("Foyer"));
    state.AddRoom(std::move(cellar));

    auto door = std::make_unique<Door>("OakDoor");
    door->ShortDescription = "oak door";
    door->IsClosed();
    state.AddItem(std::move(door), {"door"}, {"oak"});

    auto item = [&state](const std::string& id, const std::string& noun) {
        auto made = std::make_unique<Item>(id);
        made->ShortDescription = noun;
        return state.AddItem(std::move(made), {noun}, {});
    };
    foyerRoom->AddContent(*item("Lamp", "lamp"));
    auto box = std::make_unique<Container>("Box");
    box->ShortDescription = "box";
    box->Flags = box->Flags | ItemFlags::Closable;
    box->State = ItemState::Closed;
    Container* boxContainer = state.AddItem(std::move(box), {"box"}, {});
    foyerRoom->AddContent(*boxContainer);
    boxContainer->AddContent(*item("Coin", "coin"));
    auto hat = std::make_unique<Wearable>("Hat");
    hat->ShortDescription = "hat";
    foyerRoom->AddContent(*state.AddItem(std::move(hat), {"hat"}, {}));
    foyerRoom->AddContent(*item("OldKnife", "knife"));
    item("SharpKnife", "knife");

    auto butler = std::make_unique<Actor>("Butler");
    butler->ShortDescription = "butler";
    Actor* butlerActor = state.AddItem(std::move(butler), {"butler"}, {});
    butlerActor->Enter(*libraryRoom, RoomDirections::None);
    state.SetDaemon(butlerActor, "Polish", 2);
}

// 2026-01-05T18:04:11.5123456Z
inline std::chrono::system_clock::time_point SaveWorldStart()
{
    using namespace std::chrono;
    return sys_days{year{2026} / 1 / 5} + hours{18} + minutes{4} + seconds{11} +
           duration_cast<system_clock::duration>(
               duration<int64_t, std::ratio<1, 10'000'000>>{5123456});
}

class SaveWorld {
public:
    SaveWorld() { Rebuild(); }

    // A new run of the program in the same working directory: a new engine, nothing shown yet.
    void Rebuild()
    {
        harness.reset();
        now = std::make_shared<std::chrono::system_clock::time_point>(SaveWorldStart());
        EngineHarness::Options options;
        options.withDebugLog = false;
        options.build = BuildSaveWorld;
        options.configure = [clock = now](FixtureGame&) {
            GameContext::Instance().Clock = [clock] { return *clock; };
        };
        harness = std::make_unique<EngineHarness>(options);
    }

    GameState& State() const { return harness->State(); }
    Engine& TheEngine() const { return *harness->Engine; }
    RecordingScreenService& Screen() { return harness->Screen; }
    template <class T = Item>
    T* Find(const std::string& id) const
    {
        return State().Find<T>(id);
    }

    // The new game, with its first texts forgotten.
    void Start()
    {
        harness->Engine->StartNewGame(true);
        harness->ClearRecords();
    }
    // A command as the engine's handler table receives it.
    void Command(int32_t verb, std::optional<std::string> argument = std::nullopt)
    {
        CommandContext context;
        context.Verb = verb;
        context.Argument = std::move(argument);
        harness->Engine->Execute(verb, context);
    }
    void Save(const std::string& name) { Command(AllVerbs::Save, name); }
    void Load(const std::string& name) { Command(AllVerbs::Load, name); }
    void Input(const std::string& line) { harness->Input(line); }
    // The texts and prompts shown since the last call.
    std::vector<std::string> Shown()
    {
        std::vector<std::string> shown = harness->Screen.Output();
        harness->ClearRecords();
        return shown;
    }
    // The JSON text of the game in play, as a save would write it (the clock stands still).
    std::string Snapshot() const { return State().Save().ToJson(); }
    void Advance(std::chrono::seconds seconds) { *now += seconds; }

private:
    ScratchDirectory directory;
    std::shared_ptr<std::chrono::system_clock::time_point> now;
    std::unique_ptr<EngineHarness> harness;
};

}  // namespace FablewrightEngine::Testing
