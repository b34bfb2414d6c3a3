// Tests that a saved game comes back whole, and that the file is written to the byte.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "FablewrightEngine/GameEvent.h"
#include "FablewrightEngine/Services/SaveFileService.h"
#include "tests/FablewrightEngine/Saves/SaveWorld.h"

namespace FablewrightEngine {
namespace {

using ::testing::ElementsAre;
using Testing::SaveWorld;
using Testing::ScratchDirectory;

// True only when the container exists, has a contents list and holds that very item pointer; a
// null container or an absent list counts as not holding it.
bool Holds(const Container* container, const Item* item)
{
    return container != nullptr && container->Contents &&
           std::ranges::find(*container->Contents, item) != container->Contents->end();
}

// The saved game's text without the moment the play-time count last restarted.
std::string WithoutStartTime(const std::string& json)
{
    // The round trip through GameStateData drops only the StartTime variable, so snapshots taken
    // at different clock readings can be compared as text.
    GameStateData data = GameStateData::FromJson(json);
    data.Variables.Erase("StartTime");
    return data.ToJson();
}

// Sets every kind of state the save world keeps (carried and worn items, open states, a swapped
// item, score, turn, flags, a variable, a daemon, a trigger, the player's room and the cellar's
// entry direction), saves, plays on, restores, and checks that each comes back and nothing done
// after the save survives.
TEST(SaveRestoreTest, EverythingThatChangesInPlayComesBack)
{
    SaveWorld world;
    world.Start();
    GameState& state = world.State();
    PlayerActor& player = *state.Player;
    player.AddContent(*world.Find("Lamp"));
    player.Wear(*world.Find<Wearable>("Hat"));
    world.Find("Box")->UnsetState(ItemState::Closed);
    world.Find("OakDoor")->UnsetState(ItemState::Closed);
    // SwapItems takes OldKnife out of play and puts SharpKnife in the foyer, which the checks
    // after the restore find at the end of the foyer's contents.
    state.SwapItems(world.Find("OldKnife"), world.Find("SharpKnife"));
    state.CurrentScore = 7;
    state.CurrentTurn = 9;
    state.SetGameFlag("Zeta");
    state.SetGameFlag("Alpha");
    // Zeta is set and then unset, so after the restore it is still a key of Flags() while
    // HasGameFlag reports it unset.
    state.UnsetGameFlag("Zeta");
    state.SetGameVariable("Mood", "calm");
    state.SetDaemon(world.Find("Butler"), "Polish", 2);
    state.SetTrigger(world.Find("Lamp"), "Flicker", 3);
    // Back and forth, so that arriving again in the cellar after the restore is nothing new.
    player.Enter(*world.Find<Room>("Cellar"), RoomDirections::Down);
    player.Enter(*world.Find<Room>("Foyer"), RoomDirections::Up);
    player.Enter(*world.Find<Room>("Cellar"), RoomDirections::Down);
    world.Advance(std::chrono::seconds(100));
    // Discards the texts shown so far, so the next Shown holds only what the save prints.
    world.Shown();

    world.Save("mygame");
    EXPECT_THAT(world.Shown(), ElementsAre("Saving {green}'mygame'{} ...", "{green}Done.{}"));
    const std::string saved = world.Snapshot();
    // The file on disk must unscramble to exactly the snapshot taken right after saving.
    EXPECT_EQ(SaveFileService::LoadData("mygame.sav"), saved);

    // Play on, then go back: none of this may survive.
    state.SetGameFlag("Later");
    state.CurrentScore = 50;
    player.AddContent(*world.Find("Coin"));
    world.Advance(std::chrono::seconds(3600));
    // The address of the old state shows that the restore builds a new GameState instead of
    // changing the old one.
    const GameState* before = &state;
    world.Load("mygame");
    // The load asks for confirmation first, and "yes" answers it.
    world.Input("yes");

    GameState& restored = world.State();
    EXPECT_NE(&restored, before);
    const std::vector<std::string> shown = world.Shown();
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[0],
              "You will lose any current progress. Are you sure to wish to load? (yes/no)");
    EXPECT_EQ(shown[1], "Restoring {green}'mygame'{} ...");
    // The restore message is followed by an empty line, and the last text shown is the prompt.
    EXPECT_EQ(shown[2], "");
    EXPECT_EQ(shown.back(), ">");
    // Apart from StartTime, the restored game must serialise exactly as the saved one did.
    EXPECT_EQ(WithoutStartTime(world.Snapshot()), WithoutStartTime(saved));

    EXPECT_EQ(restored.CurrentScore, 7);
    EXPECT_EQ(restored.CurrentTurn, 9);
    EXPECT_FALSE(restored.HasGameFlag("Later"));
    EXPECT_TRUE(restored.HasGameFlag("Alpha"));
    EXPECT_FALSE(restored.HasGameFlag("Zeta"));
    EXPECT_TRUE(restored.Flags().Contains("Zeta"));
    EXPECT_EQ(restored.GetGameVariable("Mood"), "calm");

    PlayerActor& back = *restored.Player;
    Room* cellar = world.Find<Room>("Cellar");
    EXPECT_EQ(back.Location, cellar);
    // Both sides of the player's position are checked: its Location pointer and the cellar's
    // contents.
    EXPECT_TRUE(Holds(cellar, &back));
    EXPECT_EQ(world.Find<DarkRoom>("Cellar")->LastEnteredDirection, RoomDirections::Down);
    Container* foyer = world.Find<Container>("Foyer");
    EXPECT_FALSE(Holds(foyer, &back));
    EXPECT_TRUE(Holds(&back, world.Find("Lamp")));
    EXPECT_FALSE(Holds(foyer, world.Find("Lamp")));
    EXPECT_TRUE(back.IsWorn(*world.Find<Wearable>("Hat")));
    EXPECT_FALSE(Holds(foyer, world.Find("Hat")));
    EXPECT_FALSE(world.Find("Box")->HasState(ItemState::Closed));
    // The coin taken after the save is back in the box.
    EXPECT_TRUE(Holds(world.Find<Container>("Box"), world.Find("Coin")));
    EXPECT_EQ(world.Find("OldKnife")->Container, nullptr);
    EXPECT_FALSE(Holds(foyer, world.Find("OldKnife")));
    EXPECT_EQ(foyer->Contents->back(), world.Find("SharpKnife"));
    EXPECT_TRUE(Holds(foyer, world.Find("OakDoor")));
    // The door is in both the foyer's and the library's contents, since it stands between them.
    EXPECT_TRUE(Holds(world.Find<Container>("Library"), world.Find("OakDoor")));
    EXPECT_FALSE(world.Find("OakDoor")->HasState(ItemState::Closed));

    // Event keys are "__$_", the owner's id, a dot and the event name, and they are checked in
    // order.
    EXPECT_EQ(restored.Events().Keys(),
              (std::vector<std::string>{"__$_Butler.Polish", "__$_Lamp.Flicker"}));
    const GameEvent& polish = restored.Events().At("__$_Butler.Polish");
    // SetDaemon at turn 9 replaced the daemon the world was built with, so LastFired is 9 rather
    // than 0.
    EXPECT_EQ(polish.LastFired, 9);
    EXPECT_EQ(polish.Owner, world.Find("Butler"));
    const GameEvent& flicker = restored.Events().At("__$_Lamp.Flicker");
    EXPECT_EQ(flicker.Type, GameEventType::Trigger);
    EXPECT_EQ(flicker.Counter, 3);
    EXPECT_EQ(flicker.LastFired, 9);
    EXPECT_EQ(flicker.Owner, world.Find("Lamp"));

    // The play time goes on from the save; the hour between does not count.
    world.Advance(std::chrono::seconds(20));
    // 100 seconds before the save plus 20 after the restore give 120; the 3600 seconds played
    // before the restore are dropped, because play time goes on from the saved ElapsedSeconds.
    EXPECT_EQ(restored.GetElapsed(), 120);
}

// Comparing without StartTime shows that saving changes nothing else in the game, and
// ElapsedSeconds then holds the 30 seconds played.
TEST(SaveRestoreTest, SavingChangesNothingButFoldsThePlayTime)
{
    SaveWorld world;
    world.Start();
    world.Advance(std::chrono::seconds(30));
    const std::string before = WithoutStartTime(world.Snapshot());
    world.Save("one");
    EXPECT_EQ(WithoutStartTime(world.Snapshot()), before);
    EXPECT_EQ(world.State().GetGameVariable("ElapsedSeconds"), "30");
}

// Each case restores a save whose score or turn sits at an int32 limit, plays one step that would
// push the counter past it, and expects the counter to stay at the limit both in the score report
// and in the state.
TEST(SaveRestoreTest, CountersRestoredAtTheEndsOfTheirRangeStopThereInPlay)
{
    struct Case {
        const char* what;
        int32_t score;
        int32_t turn;
        std::function<void(SaveWorld&)> play;
        int32_t scoreAfter;
        int32_t turnAfter;
    };
    const std::vector<Case> cases = {
        {"the last turn", 0, INT32_MAX, [](SaveWorld& world) { world.Input("wait"); }, 0,
         INT32_MAX},
        {"the highest score", INT32_MAX, 3,
         [](SaveWorld& world) {
             world.Find("Lamp")->ScoreForPickingUp = 5;
             world.Input("take lamp");
         },
         INT32_MAX, 4},
        {"the lowest score", INT32_MIN, 3, [](SaveWorld& world) { world.State().AddScore(-5); },
         INT32_MIN, 3},
    };
    for (const Case& c : cases) {
        SaveWorld world;
        world.Start();
        // The save is built from the running game's own snapshot, so only the two counters differ
        // from a fresh game.
        GameStateData data = GameStateData::FromJson(world.Snapshot());
        data.CurrentScore = c.score;
        data.CurrentTurn = c.turn;
        SaveFileService::SaveData("edge.sav", data.ToJson());
        world.Input("restore edge");
        world.Input("yes");
        // The ASSERT stops the case before play if the restore did not bring back the edited turn.
        ASSERT_EQ(world.State().CurrentTurn, c.turn) << c.what;
        world.Shown();

        c.play(world);
        world.Input("score");
        const std::vector<std::string> shown = world.Shown();
        // The report as the score command prints it, tabs included, with MaxScore read from the
        // state.
        const std::string report =
            "You have achieved {yellow}" + std::to_string(c.scoreAfter) +
            "{} out\n\t\t\t\t\tof {yellow}" + std::to_string(world.State().MaxScore) +
            "{} points\n\t\t\t\t\tduring {yellow}" + std::to_string(c.turnAfter) + "{} turns.";
        EXPECT_THAT(shown, ::testing::Contains(report)) << c.what;
        EXPECT_EQ(world.State().CurrentScore, c.scoreAfter) << c.what;
        EXPECT_EQ(world.State().CurrentTurn, c.turnAfter) << c.what;
    }
}

// Objects appear in the order the world adds them, the player last, each with its ItemState and
// the ObjectState its kind keeps: contents for a container, container for a placed item, location
// for an actor, lastEnteredDirection for the dark room; the empty cellar has no contents entry and
// the out-of-play knife an empty ObjectState.
const std::string FreshGameJson =
    R"({"CurrentScore":0,"CurrentTurn":0,"Flags":{},)"
    R"("Variables":{"StartTime":"2026-01-05T18:04:11.5123456Z","ElapsedSeconds":"0"},)"
    R"("Objects":{)"
    R"("Foyer":{"ItemState":268435456,"ObjectState":{"contents":["Lamp","Box","Hat","OldKnife","OakDoor","__Player__"]}},)"
    R"("Library":{"ItemState":0,"ObjectState":{"contents":["Butler","OakDoor"]}},)"
    R"("Cellar":{"ItemState":0,"ObjectState":{"lastEnteredDirection":0}},)"
    R"("OakDoor":{"ItemState":4,"ObjectState":{"container":"Library"}},)"
    R"("Lamp":{"ItemState":0,"ObjectState":{"container":"Foyer"}},)"
    R"("Box":{"ItemState":4,"ObjectState":{"container":"Foyer","contents":["Coin"]}},)"
    R"("Coin":{"ItemState":0,"ObjectState":{"container":"Box"}},)"
    R"("Hat":{"ItemState":0,"ObjectState":{"container":"Foyer"}},)"
    R"("OldKnife":{"ItemState":0,"ObjectState":{"container":"Foyer"}},)"
    R"("SharpKnife":{"ItemState":0,"ObjectState":{}},)"
    R"("Butler":{"ItemState":0,"ObjectState":{"container":"Library","location":"Library"}},)"
    R"("__Player__":{"ItemState":0,"ObjectState":{"container":"Foyer","location":"Foyer"}}},)"
    R"("Events":{"__$_Butler.Polish":{"Name":"Polish","Counter":2,"LastFired":0,"Type":1,"OwnerId":"Butler"}}})";

TEST(SaveFileFormatTest, ANewGameIsWrittenToTheByte)
{
    SaveWorld world;
    world.Start();
    world.Save("fresh");

    const std::string bytes = ScratchDirectory::ReadFile("fresh.sav");
    // Scrambling maps each byte to one byte, so the file is as long as the text.
    ASSERT_EQ(bytes.size(), FreshGameJson.size());
    std::string unscrambled;
    // Undoes the save's XOR with the five-entry key, so the comparison is on plain text.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        unscrambled +=
            static_cast<char>(static_cast<uint8_t>(bytes[i]) ^ SaveFileService::xordata[i % 5]);
    }
    EXPECT_EQ(unscrambled, FreshGameJson);
}

}  // namespace
}  // namespace FablewrightEngine
