// The music room's sconces, the hole and the secret passage played through the engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FablewrightEngine/FluentGameDSL/DSL.h"
#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "FablewrightEngine/GameEntities/Room.h"
#include "WexleyMansion.Game/Items/SecondFloor/BrokenCandleHolder.h"
#include "WexleyMansion.Game/Items/SecondFloor/EighthCandleHolder.h"
#include "WexleyMansion.Game/Items/SecondFloor/EmptyHole.h"
#include "WexleyMansion.Game/Items/SecondFloor/FifthCandleHolder.h"
#include "WexleyMansion.Game/Items/SecondFloor/FirstCandleHolder.h"
#include "WexleyMansion.Game/Items/SecondFloor/FourthCandleHolder.h"
#include "WexleyMansion.Game/Items/SecondFloor/NinthCandleHolder.h"
#include "WexleyMansion.Game/Items/SecondFloor/SecondCandleHolder.h"
#include "WexleyMansion.Game/Items/SecondFloor/SecretPassage.h"
#include "WexleyMansion.Game/Items/SecondFloor/SecretPassageInButlersRoomProp.h"
#include "WexleyMansion.Game/Items/SecondFloor/SecretPassageProp.h"
#include "WexleyMansion.Game/Items/SecondFloor/SeventhCandleHolder.h"
#include "WexleyMansion.Game/Items/SecondFloor/SixthCandleHolder.h"
#include "WexleyMansion.Game/Items/SecondFloor/TenthCandleHolder.h"
#include "WexleyMansion.Game/Items/SecondFloor/ThirdCandleHolder.h"
#include "tests/FablewrightEngine/Fixtures/EngineHarness.h"

namespace WexleyMansion::Game {
namespace {

using namespace FablewrightEngine;
using FablewrightEngine::Testing::EngineHarness;

// Shown right after the pull that completes the pattern.
const std::string Opens =
    "There is a loud click from within the wall, and a wallpanel on the\n"
    "western wall slides open, revealing a secret passage that leads west!";
// Shown after a pull or push that breaks an open pattern.
const std::string Closes = "A wallpanel sides back in place, closing the secret passage.";

// The id doubles as the short description, so these rooms need no separate naming.
Room* MakeRoom(GameState& state, const std::string& id)
{
    auto room = std::make_unique<Room>(id);
    room->ShortDescription = id;
    room->LongDescription = "A room.";
    return state.AddRoom(std::move(room));
}

// The wall of sconces with the fourth missing, the broken one on the floor, and the passage
// to the butler's room behind the west wall.
void BuildMusicRoom(GameState& state)
{
    Room* music = MakeRoom(state, "MusicRoom");
    Room* butlers = MakeRoom(state, "ButlersRoom");
    // Flagged Secret and Silent, the west exit answers "You cannot go that way!" until the panel
    // opens. The passage test shows that walking west then lands in ButlersRoom.
    music->Exits.Add(RoomDirections::West,
                     Room::RoomExit("SecretPassage", ExitFlags::Secret | ExitFlags::Silent));
    // The butler's side has no flags on its exit. The test still shows "east" working only in the
    // open state it checks.
    butlers->Exits.Add(RoomDirections::East, Room::RoomExit("SecretPassage"));
    // Creates the passage room the exits name. Moving through it ends in the room on the far side,
    // not inside the passage.
    DSL::CreateRoom<SecretPassage>(state);
    DSL::AddContainedItem(music, DSL::CreateItem<FirstCandleHolder>(state));
    DSL::AddContainedItem(music, DSL::CreateItem<SecondCandleHolder>(state));
    DSL::AddContainedItem(music, DSL::CreateItem<ThirdCandleHolder>(state));
    // The hole stands in the fourth sconce's place. Attaching removes both the hole and the broken
    // sconce and puts the FourthCandleHolder into the room.
    DSL::AddContainedItem(music, DSL::CreateItem<EmptyHole>(state));
    DSL::AddContainedItem(music, DSL::CreateItem<FifthCandleHolder>(state));
    DSL::AddContainedItem(music, DSL::CreateItem<SixthCandleHolder>(state));
    DSL::AddContainedItem(music, DSL::CreateItem<SeventhCandleHolder>(state));
    DSL::AddContainedItem(music, DSL::CreateItem<EighthCandleHolder>(state));
    DSL::AddContainedItem(music, DSL::CreateItem<NinthCandleHolder>(state));
    DSL::AddContainedItem(music, DSL::CreateItem<TenthCandleHolder>(state));
    // The panel prop starts without the Found state; PropVisible follows it.
    DSL::AddContainedItem(music, DSL::CreateItem<SecretPassageProp>(state));
    DSL::AddContainedItem(music, DSL::CreateItem<BrokenCandleHolder>(state));
    // The prop that lets "enter secret passage" work from the butler's side.
    DSL::AddContainedItem(butlers, DSL::CreateItem<SecretPassageInButlersRoomProp>(state));
    // The fourth sconce starts out of play until the broken one is attached.
    DSL::CreateItem<FourthCandleHolder>(state);
}

class SecondFloorSconces : public ::testing::Test {
protected:
    SecondFloorSconces()
        : harness(EngineHarness::Options{
              .build = BuildMusicRoom,
              .configure = [](Testing::FixtureGame& game) { game.StartRoom = "MusicRoom"; }})
    {
        harness.Engine->StartNewGame(false);
    }

    std::vector<std::string> Type(const std::string& line)
    {
        // Clearing first means each call returns only its own line's output.
        harness.ClearRecords();
        harness.Input(line);
        return harness.Screen.Texts();
    }
    // Matches whole lines only, anywhere in the output.
    bool Shows(const std::vector<std::string>& texts, const std::string& text)
    {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // Attaches the broken sconce, worth 2 points; its output is not checked.
    void Attach()
    {
        Type("take broken sconce");
        Type("put broken sconce into hole");
    }

    GameState& State() { return harness.State(); }
    // The game flag and the prop's Found state are separate pieces of state, and the sequences
    // test requires them to agree.
    bool PanelOpen() { return State().HasGameFlag("SecretPassageOpened"); }
    bool PropVisible() { return State().Find<SecretPassageProp>()->HasState(ItemState::Found); }
    // The internal id of the player's current room, compared with the ids given in BuildMusicRoom.
    std::string Where() { return State().Player->Location->InternalId; }

    EngineHarness harness;
};

TEST_F(SecondFloorSconces, TheBrokenSconceFitsOnlyTheHoleAndBecomesTheFourth)
{
    Type("take broken sconce");
    const int before = State().CurrentScore;
    const auto texts = Type("put broken sconce into hole");
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "You attach the broken candle sconce into the empty hole");
    EXPECT_EQ(State().CurrentScore, before + 2);
    auto* music = State().Find<Room>("MusicRoom");
    EXPECT_EQ(State().Find<FourthCandleHolder>()->Container, music);
    EXPECT_EQ(State().Find<EmptyHole>()->Container, nullptr);
    EXPECT_EQ(State().Find<BrokenCandleHolder>()->Container, nullptr);
    // The new fourth sconce starts pushed in, so it must be pulled like the others.
    EXPECT_FALSE(State().Find<FourthCandleHolder>()->HasState(ItemState::Pulled));
}

// attach decides whether the broken sconce goes into the hole before the lines are typed.
struct SconceCase {
    const char* name;
    bool attach;
    std::vector<std::string> lines;
    bool open;
    // Points from attaching and opening, not from taking anything.
    int points;
};

class SconceSequences : public SecondFloorSconces,
                        public ::testing::WithParamInterface<SconceCase> {};

TEST_P(SconceSequences, ThePanelFollowsThePattern)
{
    const SconceCase& c = GetParam();
    Type("take broken sconce");
    // Measured after taking the broken sconce, so points are 2 for attaching plus 2 for the first
    // opening.
    const int before = State().CurrentScore;
    // Without attaching, the room has only the hole, so "pull fourth sconce" finds no sconce.
    if (c.attach) Type("put broken sconce into hole");
    for (const std::string& line : c.lines) Type(line);
    EXPECT_EQ(PanelOpen(), c.open);
    EXPECT_EQ(PropVisible(), c.open);
    EXPECT_EQ(State().CurrentScore - before, c.points);
}

// The pattern is exactly these four sconces pulled and all others pushed in.
const std::vector<std::string> RightPulls{"pull second sconce", "pull fourth sconce",
                                          "pull eighth sconce", "pull ninth sconce"};

// Copies the right pulls and appends the extra lines.
std::vector<std::string> RightThen(std::vector<std::string> more)
{
    std::vector<std::string> lines = RightPulls;
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

// Worked points: without the fourth, 0. The right set opens in either order (2 + 2 = 4). Three of
// four gives 2. A tenth pull first makes five pulled and never opens (2). Closing and reopening
// keeps 4, so the opening scores only once.
INSTANTIATE_TEST_SUITE_P(
    Cases, SconceSequences,
    ::testing::Values(SconceCase{"WithoutTheFourthNothingOpens",
                                 false,
                                 {"pull second sconce", "pull eighth sconce", "pull ninth sconce",
                                  "pull fourth sconce"},
                                 false,
                                 0},
                      SconceCase{"RightPattern", true, RightPulls, true, 4},
                      SconceCase{"RightPatternBackwards",
                                 true,
                                 {"pull ninth sconce", "pull eighth sconce", "pull fourth sconce",
                                  "pull second sconce"},
                                 true,
                                 4},
                      SconceCase{"ThreeOfFour",
                                 true,
                                 {"pull second sconce", "pull fourth sconce", "pull eighth sconce"},
                                 false,
                                 2},
                      SconceCase{"OneTooMany", true, RightThen({"pull first sconce"}), false, 4},
                      SconceCase{"ExtraBeforeTheLast",
                                 true,
                                 {"pull tenth sconce", "pull second sconce", "pull fourth sconce",
                                  "pull eighth sconce", "pull ninth sconce"},
                                 false,
                                 2},
                      SconceCase{"ClosedAndOpenedAgainScoresOnce", true,
                                 RightThen({"pull first sconce", "push first sconce"}), true, 4},
                      SconceCase{"PushingOneOfTheFourCloses", true,
                                 RightThen({"push eighth sconce"}), false, 4},
                      SconceCase{"ReopenedTwiceScoresOnce", true,
                                 RightThen({"push second sconce", "pull second sconce",
                                            "push ninth sconce", "pull ninth sconce"}),
                                 true, 4}),
    [](const ::testing::TestParamInfo<SconceCase>& info) { return std::string(info.param.name); });

TEST_F(SecondFloorSconces, ThePanelsTextFollowsThePullAndARepeatedPullChecksNothing)
{
    Attach();
    Type("pull second sconce");
    Type("pull fourth sconce");
    Type("pull eighth sconce");
    auto texts = Type("pull ninth sconce");
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0], "You pull the ninth candle sconce.");
    EXPECT_EQ(texts[1], Opens);

    // A repeated pull only reports that the sconce is already pulled; no panel text follows.
    EXPECT_EQ(Type("pull ninth sconce"),
              (std::vector<std::string>{"The ninth candle sconce is already pulled!"}));

    // A wrong pull while the panel is open closes it and prints Closes after the pull line.
    texts = Type("pull first sconce");
    EXPECT_EQ(texts, (std::vector<std::string>{"You pull the first candle sconce.", Closes}));
    // Pushing a sconce that was never pulled is refused.
    EXPECT_EQ(Type("push third sconce"),
              (std::vector<std::string>{"The third candle sconce is already pushed back into "
                                        "place!"}));
}

TEST_F(SecondFloorSconces, APulledSconceSaysSoWhenExamined)
{
    // Taken before pulling, so it is the plain description without the pulled note.
    const std::string look = State().Find<SecondCandleHolder>()->LongDescription;
    EXPECT_EQ(State().Find<SecondCandleHolder>()->GetDescription(), look);
    Type("pull second sconce");
    // When pulled, the description gains a line break, a "$" line, another line break and the
    // pulled note.
    EXPECT_EQ(State().Find<SecondCandleHolder>()->GetDescription(),
              look +
                  "\n$\nThe second candle sconce seems to be pulled out from its original "
                  "place.");
}

// Both "enter secret passage" from either side and the west and east exits move the player only
// while the panel is open.
TEST_F(SecondFloorSconces, ThePassageLetsThroughFromBothSidesOnlyWhileOpen)
{
    // Before any pulls the west exit is hidden.
    EXPECT_TRUE(Shows(Type("west"), "You cannot go that way!"));
    EXPECT_EQ(Where(), "MusicRoom");

    Attach();
    for (const std::string& line : RightPulls) Type(line);
    Type("enter secret passage");
    EXPECT_EQ(Where(), "ButlersRoom");
    Type("enter secret passage");
    EXPECT_EQ(Where(), "MusicRoom");
    Type("west");
    EXPECT_EQ(Where(), "ButlersRoom");
    Type("east");
    EXPECT_EQ(Where(), "MusicRoom");

    // A fifth pull breaks the pattern and shuts the passage again.
    Type("pull first sconce");
    EXPECT_TRUE(Shows(Type("west"), "You cannot go that way!"));
    EXPECT_EQ(Where(), "MusicRoom");
}

}  // namespace
}  // namespace WexleyMansion::Game
