// Tests that a save file that cannot be read, is damaged or does not fit the world is refused
// with a red message and leaves the game in play exactly as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "FablewrightEngine/Services/SaveFileService.h"
#include "tests/FablewrightEngine/Saves/SaveWorld.h"

namespace FablewrightEngine {
namespace {

using ::testing::ElementsAre;
using Testing::SaveWorld;
using Testing::ScratchDirectory;

// Runs each damaged save in DamagedFiles through two tests: loading it mid-game, and naming it at
// start-up. SetUp plays a little and takes a snapshot that serves as the save, then moves the turn
// on. It then lets the case's Damage function write game.sav from that snapshot, either by editing
// the parsed records and writing them like a real save, or by editing the text or the file itself.
// The load test compares the whole state and the GameState address with their values before
// loading. The start-up test checks that a new game begins. Each case expects the Damaged message
// unless it supplies its own.
const std::string Damaged =
    "{red}The save game 'game' is damaged or does not fit this game - nothing was restored.{}";

// Writes the file under "game.sav", given the JSON text a save of the world writes.
using Damage = std::function<void(const std::string& json)>;

// The saved game changed through its records, written like a real save.
Damage Records(std::function<void(GameStateData&)> change)
{
    // The text goes through FromJson and ToJson, so the record change is the only way the file
    // differs from a correct save.
    return [change](const std::string& json) {
        GameStateData data = GameStateData::FromJson(json);
        change(data);
        SaveFileService::SaveData("game.sav", data.ToJson());
    };
}
Damage Text(std::function<std::string(const std::string&)> change)
{
    return
        [change](const std::string& json) { SaveFileService::SaveData("game.sav", change(json)); };
}
GameObjectData& Record(GameStateData& data, const std::string& id) { return data.Objects.At(id); }

// Lists inside lists, as deep as a reader that descends once a level could not survive.
const std::string DeepNesting = std::string(100'000, '[') + std::string(100'000, ']');

// The save with a property put first into the object that opens at the first "<name>":{.
Damage WithFirstIn(const std::string& name, const std::string& property)
{
    return Text([name, property](const std::string& json) {
        const std::string opening = "\"" + name + "\":{";
        std::string changed = json;
        // The property lands just after the opening brace, so "Flags":{"Asked":true} becomes
        // "Flags":{"Deep":[[…]],"Asked":true}; the added comma needs a member after it.
        changed.insert(json.find(opening) + opening.size(), property + ",");
        return changed;
    });
}

void AddTo(GameStateData& data, const std::string& id, const std::string& content)
{
    std::vector<std::string> list;
    // A record without a contents list gets a new one holding just the added id.
    if (Record(data, id).ObjectState.Contains("contents"))
        list = Record(data, id).GetArrayFromObjectState("contents");
    list.push_back(content);
    Record(data, id).ObjectState.Set("contents", list);
}
// The actor's records moved into the door, out of the room it stood in.
void StandInTheDoor(GameStateData& data, const std::string& actor, const std::string& from)
{
    // The room must already list its contents, since GetArrayFromObjectState throws when the key
    // is missing.
    std::vector<std::string> list = Record(data, from).GetArrayFromObjectState("contents");
    std::erase(list, actor);
    Record(data, from).ObjectState.Set("contents", list);
    // The door's contents become just the actor, and the actor's container and location both name
    // the door. The records therefore agree with each other, and the only fault left is an actor
    // standing in a door.
    Record(data, "OakDoor").ObjectState.Set("contents", std::vector<std::string>{actor});
    Record(data, actor).ObjectState.Set("container", std::string("OakDoor"));
    Record(data, actor).ObjectState.Set("location", std::string("OakDoor"));
}

struct DamagedFile {
    const char* what;
    Damage damage;
    // The directory and pipe cases override this with their own read error.
    std::string message = Damaged;
};
// Makes gtest name a failing case by its description rather than by its bytes.
void PrintTo(const DamagedFile& file, std::ostream* out) { *out << file.what; }

const std::vector<DamagedFile> DamagedFiles = {
    {"an empty file", Text([](const std::string&) { return std::string(); })},
    {"a truncated file",
     Text([](const std::string& json) { return json.substr(0, json.size() / 2); })},
    {"a file scrambled with another key",
     [](const std::string& json) {
         std::string bytes = SaveFileService::Scramble(json);
         // Each scrambled byte is flipped with 1, 2, 3 in turn: byte 0 with 1, byte 1 with 2, byte
         // 2 with 3, byte 3 with 1 again.
         for (std::size_t i = 0; i < bytes.size(); ++i)
             bytes[i] = static_cast<char>(bytes[i] ^ (i % 3 + 1));
         // The file is written directly, so the altered bytes reach the disk unchanged.
         ScratchDirectory::WriteFile("game.sav", bytes);
     }},
    {"a file that is no JSON",
     Text([](const std::string&) { return std::string("Dear diary, today I saved."); })},
    {"no \"Objects\"", Text([](const std::string& json) {
         // Cuts from the comma before "Objects" up to the comma before "Events", leaving valid
         // JSON without Objects; this relies on Events following Objects directly, as in a written
         // save.
         const std::size_t from = json.find(",\"Objects\":");
         return json.substr(0, from) + json.substr(json.find(",\"Events\":"));
     })},
    {"an object the world lacks",
     Records([](GameStateData& data) { data.Objects.Set("Ghost", GameObjectData{}); })},
    {"contents the world lacks", Records([](GameStateData& data) {
         // Coin stays, so Ghost is the only unknown content.
         Record(data, "Box").ObjectState.Set("contents", std::vector<std::string>{"Coin", "Ghost"});
     })},
    {"a wrong container", Records([](GameStateData& data) {
         // The Lamp was moved to the player in SetUp, so naming the Library as its container
         // contradicts the player's contents.
         Record(data, "Lamp").ObjectState.Set("container", std::string("Library"));
     })},
    {"a container that is no text", Records([](GameStateData& data) {
         Record(data, "Lamp").ObjectState.Set("container", int64_t{5});
     })},
    {"a wrong event type", Records([](GameStateData& data) {
         // The event keeps its owner and key; only its type changes.
         data.Events.At("__$_Butler.Polish").Type = GameEventType::Trigger;
     })},
    {"a wrong event owner",
     Records([](GameStateData& data) { data.Events.At("__$_Butler.Polish").OwnerId = "Lamp"; })},
    {"an event owner the world lacks", Records([](GameStateData& data) {
         // The fields are name, counter, last fired, type and owner, in the order the JSON writes
         // them.
         data.Events.Set("__$_Ghost.Boo",
                         GameEventData{"Boo", 1, 0, GameEventType::Trigger, "Ghost"});
     })},
    {"a dark room without its last direction", Records([](GameStateData& data) {
         // Only the direction is removed; the rest of the Cellar record stays whole.
         Record(data, "Cellar").ObjectState.Erase("lastEnteredDirection");
     })},
    {"a player who is nowhere", Records([](GameStateData& data) {
         Record(data, "__Player__").ObjectState.Erase("location");
     })},
    {"two containers inside each other", Records([](GameStateData& data) {
         // Box keeps its Coin and gains the Butler, and each of the two names the other as its
         // container, so the chain of containers loops and never reaches a room.
         Record(data, "Box")
             .ObjectState.Set("contents", std::vector<std::string>{"Coin", "Butler"});
         Record(data, "Box").ObjectState.Set("container", std::string("Butler"));
         Record(data, "Butler").ObjectState.Set("contents", std::vector<std::string>{"Box"});
         Record(data, "Butler").ObjectState.Set("container", std::string("Box"));
     })},
    {"an actor moved by another room's contents without a record of its own",
     Records([](GameStateData& data) {
         // The Butler's record is gone, yet the Foyer now lists him, and the Library, where he
         // stood, lists only the door.
         data.Objects.Erase("Butler");
         std::vector<std::string> contents =
             Record(data, "Foyer").GetArrayFromObjectState("contents");
         contents.push_back("Butler");
         Record(data, "Foyer").ObjectState.Set("contents", contents);
         Record(data, "Library").ObjectState.Set("contents", std::vector<std::string>{"OakDoor"});
     })},
    {"a room in the player's contents without a record of its own",
     Records([](GameStateData& data) {
         // The Library record is erased but still appears in the player's contents.
         data.Objects.Erase("Library");
         AddTo(data, "__Player__", "Library");
     })},
    {"a door in the player's contents",
     Records([](GameStateData& data) { AddTo(data, "__Player__", "OakDoor"); })},
    {"a door in a room that has no way to it",
     Records([](GameStateData& data) { AddTo(data, "Cellar", "OakDoor"); })},
    {"the player standing in a door",
     Records([](GameStateData& data) { StandInTheDoor(data, "__Player__", "Foyer"); })},
    {"an actor standing in a door",
     Records([](GameStateData& data) { StandInTheDoor(data, "Butler", "Library"); })},
    {"a hat worn by the butler and carried by the player, without a record of its own",
     Records([](GameStateData& data) {
         // The Hat has no record, yet both the butler's worn list and the player's contents name
         // it.
         data.Objects.Erase("Hat");
         Record(data, "Butler").ObjectState.Set("worn", std::vector<std::string>{"Hat"});
         AddTo(data, "__Player__", "Hat");
     })},
    {"a variable nested a hundred thousand deep",
     WithFirstIn("Variables", "\"Deep\":" + DeepNesting)},
    {"an object's value nested a hundred thousand deep",
     WithFirstIn("ObjectState", "\"deep\":" + DeepNesting)},
    {"a flag nested a hundred thousand deep", WithFirstIn("Flags", "\"Deep\":" + DeepNesting)},
    {"a file larger than any save", Text([](const std::string& json) {
         // A save in every other way: only the spaces after it make it too large.
         return json + std::string(SaveFileService::MaxFileSize + 1 - json.size(), ' ');
     })},
    {"a play time that is no number",
     Records([](GameStateData& data) { data.Variables.Set("ElapsedSeconds", "soon"); })},
    {"a directory in place of the file",
     [](const std::string&) { std::filesystem::create_directory("game.sav"); },
     "{red}Could not read the save game 'game': Is a directory{}"},
    {"a pipe in place of the file", [](const std::string&) { ::mkfifo("game.sav", 0600); },
     "{red}Could not read the save game 'game': Not a regular file{}"},
};

// A game under way, with a save of it in hand and the file damaged.
class DamagedSaveTest : public testing::TestWithParam<DamagedFile> {
protected:
    void SetUp() override
    {
        world.Start();
        // Moving the Lamp, scoring 3 and setting a flag make the saved state differ from a new
        // game, so any restore would show.
        world.State().Player->AddContent(*world.Find("Lamp"));
        world.State().CurrentScore = 3;
        world.State().SetGameFlag("Asked");
        const std::string json = world.Snapshot();
        // The world moves on after the save; the damaged file must not take it back.
        world.State().CurrentTurn = 4;
        // The case writes game.sav now, from the save taken before the turn moved on.
        GetParam().damage(json);
        // Discards what has been shown so far, so the tests see only what loading shows.
        world.Shown();
        before = world.Snapshot();
        // The address lets the load test check that the GameState object was not replaced.
        stateBefore = &world.State();
    }

    SaveWorld world;
    std::string before;
    GameState* stateBefore = nullptr;
};

TEST_P(DamagedSaveTest, LoadingItInPlayLeavesTheGameAsItWas)
{
    // Load first asks its question; the yes moves on to reading the file.
    world.Load("game");
    world.Input("yes");
    EXPECT_THAT(world.Shown(),
                ElementsAre("You will lose any current progress. Are you sure to wish to load? "
                            "(yes/no)",
                            "Restoring {green}'game'{} ...", "", GetParam().message, ">"));
    EXPECT_EQ(&world.State(), stateBefore);
    // Nothing from the damaged file reached the state, not even the parts that would have read
    // correctly.
    EXPECT_EQ(world.Snapshot(), before);
    EXPECT_EQ(world.TheEngine().ParseMode(), EngineParseMode::Normal);
    EXPECT_EQ(world.State().Player->Location, world.Find("Foyer"));
}

TEST_P(DamagedSaveTest, NamingItAtStartUpStartsANewGame)
{
    SaveWorld& fresh = world;
    // Rebuild starts the world anew while the damaged game.sav stays in place for the start-up
    // restore.
    fresh.Rebuild();
    fresh.TheEngine().RestoreSavedGame("game", false);
    const std::vector<std::string> shown = fresh.Shown();
    // Ensures there are seven lines before taking the first seven.
    ASSERT_GE(shown.size(), 7u);
    EXPECT_THAT(std::vector<std::string>(shown.begin(), shown.begin() + 7),
                ElementsAre("{white}Fixture Manor{}", "(c) Fixture Authors", "",
                            "Restoring {green}'game'{} ...", "", GetParam().message,
                            "#Fixture Manor\n\nYou arrive."));
    EXPECT_EQ(shown.back(), ">");
    EXPECT_EQ(fresh.State().Player->Location, fresh.Find("Foyer"));
    // A score of 0 rather than the saved 3 shows that nothing from the file was applied.
    EXPECT_EQ(fresh.State().CurrentScore, 0);
}

// Each DamagedFiles entry becomes one instance of each of the two tests.
INSTANTIATE_TEST_SUITE_P(Files, DamagedSaveTest, testing::ValuesIn(DamagedFiles));

}  // namespace
}  // namespace FablewrightEngine
