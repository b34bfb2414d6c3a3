// Tests of timed events (triggers, daemons, the table's order) and of the play-time count.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FablewrightEngine/GameContext.h"
#include "FablewrightEngine/GameEntities/Item.h"
#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/Utils/Errors.h"

namespace FablewrightEngine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes "<id>:<event>@<turn>" into a shared log when an event reaches it.
class Listener final : public Item {
public:
    Listener(std::string id, std::vector<std::string>& log) : Item(std::move(id)), log(log) {}
    void OnEvent(const std::string& name) override
    {
        // The turn is read when the event fires, so an entry such as "Bell:Answer@13" records the
        // turn whose update fired it, not the turn it was set in.
        log.push_back(InternalId + ":" + name + "@" +
                      std::to_string(GameContext::Instance().GameState->CurrentTurn));
        // The hook runs after the entry is logged and inside the state's firing pass, so a test
        // can set or re-arm events while the table is being walked.
        if (OnFired) OnFired(name);
    }
    std::function<void(const std::string&)> OnFired;

private:
    // A reference into the fixture's log, shared by every listener in the test, so one vector
    // shows all firings in order.
    std::vector<std::string>& log;
};

class GameEventsTest : public ::testing::Test {
protected:
    GameEventsTest() { GameContext::Instance().ResetForTests(); }
    // The destructor body runs before the log member is destroyed, so the reset happens while the
    // listeners' references into the log are still valid.
    ~GameEventsTest() override { GameContext::Instance().ResetForTests(); }

    // Reads the singleton on every call, so after GameContext::Reset the helpers act on the new
    // state.
    GameState& State() { return *GameContext::Instance().GameState; }
    Listener* AddListener(const std::string& id)
    {
        // Registers the listener with no nouns or adjectives; the state takes ownership and
        // returns the typed pointer, so a test can still set its hook.
        return State().AddItem(std::make_unique<Listener>(id, log), {}, {});
    }
    // One action that costs a turn: the turn is counted, then the due events fire.
    void Turn()
    {
        // Because the turn is raised before Update, every log entry shows the new turn: a trigger
        // set at turn 10 with count 3 is logged as @13 during the third call.
        ++State().CurrentTurn;
        State().Update();
    }
    void Turns(int count)
    {
        // A count of zero or less runs no turn.
        for (int i = 0; i < count; ++i) Turn();
    }

    std::vector<std::string> log;
};

TEST_F(GameEventsTest, TriggerFiresOnceAfterItsCount)
{
    Listener* bell = AddListener("Bell");
    State().CurrentTurn = 10;
    State().SetTrigger(bell, "Answer", 3);
    // The table key is "__$_", then the owner's id, a dot and the event name, the same form
    // GenerateInternalName builds.
    const GameEvent& event = State().Events().At("__$_Bell.Answer");
    EXPECT_EQ(event.Name, "Answer");
    EXPECT_EQ(event.Counter, 3);
    // LastFired starts at the setting turn, so the trigger is expected at turn 13, which is 10
    // plus Counter 3.
    EXPECT_EQ(event.LastFired, 10);
    EXPECT_EQ(event.Type, GameEventType::Trigger);
    EXPECT_EQ(event.Owner, bell);

    // Turns 11 to 15 run, and only 13 fires it; a trigger that has fired leaves the table.
    Turns(5);
    EXPECT_THAT(log, ElementsAre("Bell:Answer@13"));
    EXPECT_TRUE(State().Events().Empty());
}

TEST_F(GameEventsTest, DaemonFiresEveryCountTurns)
{
    Listener* maid = AddListener("Maid");
    State().CurrentTurn = 10;
    State().SetDaemon(maid, "Wander", 2);
    // Turns 11 to 17 run: the first firing is at 12, each firing moves LastFired, giving 14 and
    // 16, and 17 is one short of 18.
    Turns(7);
    EXPECT_THAT(log, ElementsAre("Maid:Wander@12", "Maid:Wander@14", "Maid:Wander@16"));
    // A daemon stays in the table, with LastFired at its latest firing.
    EXPECT_EQ(State().Events().At("__$_Maid.Wander").LastFired, 16);
}

TEST_F(GameEventsTest, CountsZeroAndOneFireAtTheEndOfTheSettingAction)
{
    Listener* a = AddListener("A");
    Listener* b = AddListener("B");
    Listener* c = AddListener("C");
    // Set during the player's action at turn 4, tested when the turn has become 5.
    State().CurrentTurn = 4;
    State().SetTrigger(a, "Zero", 0);
    State().SetTrigger(b, "One", 1);
    State().SetDaemon(c, "Always", 0);
    Turns(2);
    // Both 4 + 0 and 4 + 1 are reached by turn 5, the first update after setting, so all three
    // fire there in table order A, B, C; the count-0 daemon fires again at 6.
    EXPECT_THAT(log, ElementsAre("A:Zero@5", "B:One@5", "C:Always@5", "C:Always@6"));
}

TEST_F(GameEventsTest, SettingAnEventUnderAUsedNameReplacesItInPlace)
{
    Listener* maid = AddListener("Maid");
    Listener* cook = AddListener("Cook");
    // The same event name under two owners gives two keys, so these daemons don't clash.
    State().SetDaemon(maid, "Tick", 1);
    State().SetDaemon(cook, "Tick", 1);
    // A trigger under the daemon's name replaces the daemon and keeps its place.
    State().SetTrigger(maid, "Tick", 1);
    EXPECT_THAT(State().Events().Keys(), ElementsAre("__$_Maid.Tick", "__$_Cook.Tick"));
    Turns(3);
    // Maid's trigger fires at 1 and is removed, while Cook's count-1 daemon fires every turn.
    EXPECT_THAT(log, ElementsAre("Maid:Tick@1", "Cook:Tick@1", "Cook:Tick@2", "Cook:Tick@3"));
    EXPECT_THAT(State().Events().Keys(), ElementsAre("__$_Cook.Tick"));
}

TEST_F(GameEventsTest, ANewKeyTakesThePlaceMostRecentlyFreed)
{
    Listener* x = AddListener("X");
    State().SetTrigger(x, "First", 0);
    State().SetDaemon(x, "Second", 5);
    State().SetTrigger(x, "Third", 0);
    State().SetDaemon(x, "Fourth", 5);
    Turn();  // First and Third fire and leave their places free, Third's most recently
    // The table was First, Second, Third, Fourth, and the turn freed First's place, then Third's;
    // Fifth takes Third's place, Sixth then takes First's, and Seventh, with no place free, goes
    // to the end.
    State().SetDaemon(x, "Fifth", 5);
    State().SetDaemon(x, "Sixth", 5);
    State().SetDaemon(x, "Seventh", 5);
    EXPECT_THAT(State().Events().Keys(), ElementsAre("__$_X.Sixth", "__$_X.Second", "__$_X.Fifth",
                                                     "__$_X.Fourth", "__$_X.Seventh"));
}

TEST_F(GameEventsTest, DueEventsFireInTableOrderAndEventsSetDuringThePassWait)
{
    Listener* first = AddListener("First");
    Listener* second = AddListener("Second");
    Listener* late = AddListener("Late");
    State().SetTrigger(first, "Go", 1);
    State().SetTrigger(second, "Go", 1);
    // The hook sets Late, with count 0, while turn 1's pass is still running; Late waits for the
    // next update and fires at 2.
    first->OnFired = [&](const std::string&) { State().SetTrigger(late, "Go", 0); };

    Turn();
    EXPECT_THAT(log, ElementsAre("First:Go@1", "Second:Go@1"));
    Turn();
    EXPECT_THAT(log, ElementsAre("First:Go@1", "Second:Go@1", "Late:Go@2"));
}

TEST_F(GameEventsTest, ATriggerThatRearmsItselfIsKept)
{
    Listener* clock = AddListener("Clock");
    State().SetTrigger(clock, "Chime", 2);
    int chimes = 0;
    clock->OnFired = [&](const std::string&) {
        // Setting the fired trigger again under its own key keeps it in the table: the first two
        // chimes re-arm it (2 + 2 = 4, 4 + 2 = 6), the third does not, so turns 7 and 8 find
        // nothing.
        if (++chimes < 3) State().SetTrigger(clock, "Chime", 2);
    };
    Turns(8);
    EXPECT_THAT(log, ElementsAre("Clock:Chime@2", "Clock:Chime@4", "Clock:Chime@6"));
    EXPECT_TRUE(State().Events().Empty());
}

TEST_F(GameEventsTest, AnEventNeedsAnOwner)
{
    // A null owner throws EngineError for both kinds; no turn runs here, so the log check shows
    // the calls themselves fired nothing.
    EXPECT_THROW(State().SetTrigger(nullptr, "Go", 1), EngineError);
    EXPECT_THROW(State().SetDaemon(nullptr, "Go", 1), EngineError);
    EXPECT_THAT(log, IsEmpty());
}

// The play time runs on a clock the test moves by hand.
class PlayTimeTest : public GameEventsTest {
protected:
    PlayTimeTest()
    {
        // A fixed instant with a part below a microsecond: 512345 µs plus 600 ns make 0.5123456 s,
        // which the start time must show to seven fractional digits.
        now = std::chrono::sys_days{std::chrono::year{2026} / 1 / 5} + std::chrono::hours{18} +
              std::chrono::minutes{4} + std::chrono::seconds{11} +
              std::chrono::microseconds{512345} + std::chrono::nanoseconds{600};
        // The lambda reads now on each call, so Wait moves the time the state sees without any
        // real delay.
        GameContext::Instance().Clock = [this] { return now; };
    }
    void Wait(std::chrono::system_clock::duration duration) { now += duration; }

    std::chrono::system_clock::time_point now;
};

TEST_F(PlayTimeTest, StartTimeIsWrittenInTheRoundTripForm)
{
    State().SetupTimeCounter();
    // The form is the date, T, the time with seven fractional digits, then Z; the stored count and
    // the elapsed value both start at zero.
    EXPECT_EQ(State().GetGameVariable("StartTime"), "2026-01-05T18:04:11.5123456Z");
    EXPECT_EQ(State().GetGameVariable("ElapsedSeconds"), "0");
    EXPECT_EQ(State().GetElapsed(), 0);
}

TEST_F(PlayTimeTest, PlayTimeSurvivesSavingAndRestoringButNotTheTimeBetween)
{
    using namespace std::chrono_literals;
    State().SetupTimeCounter();
    Wait(100s + 900ms);
    // 100.9 s give 100: the fraction of a second is dropped, not rounded.
    EXPECT_EQ(State().GetElapsed(), 100);
    // UpdateElapsed writes the running total into ElapsedSeconds, the value a save copies.
    State().UpdateElapsed();
    EXPECT_EQ(State().GetGameVariable("ElapsedSeconds"), "100");
    EXPECT_EQ(State().GetElapsed(), 100);

    // A restore copies the saved variables into a new world, then restarts the clock.
    const std::string savedStart = *State().GetGameVariable("StartTime");
    const std::string savedElapsed = *State().GetGameVariable("ElapsedSeconds");
    // This hour passes between save and restore and must not be counted.
    Wait(1h);
    GameContext::Instance().Reset();
    State().SetupTimeCounter();
    State().SetGameVariable("StartTime", savedStart);
    State().SetGameVariable("ElapsedSeconds", savedElapsed);
    State().RestartTimeCounter();
    Wait(20s);
    // The saved 100 seconds plus the 20 after RestartTimeCounter give 120, so counting resumes
    // from that call and the hour is left out.
    EXPECT_EQ(State().GetElapsed(), 120);
}

TEST_F(PlayTimeTest, UnreadablePlayTimeIsAnError)
{
    // With no start time recorded yet, the lookup fails with KeyNotFoundError rather than
    // FormatError.
    EXPECT_THROW(State().GetElapsed(), KeyNotFoundError);
    State().SetupTimeCounter();
    // Rejected in turn: a space instead of the T, month 13, eight fractional digits, no Z, and no
    // date at all.
    const std::string malformed[] = {"2026-01-05 18:04:11Z", "2026-13-05T18:04:11.0Z",
                                     "2026-01-05T18:04:11.12345678Z", "2026-01-05T18:04:11",
                                     "yesterday"};
    for (const std::string& text : malformed) {
        State().SetGameVariable("StartTime", text);
        EXPECT_THROW(State().GetElapsed(), FormatError) << text;
    }
    // A fresh setup restores a readable start time, so the error below comes from the count alone.
    State().SetupTimeCounter();
    State().SetGameVariable("ElapsedSeconds", "lots");
    EXPECT_THROW(State().GetElapsed(), FormatError);
}

}  // namespace
}  // namespace FablewrightEngine
