// The game state's timed events and its play-time count.
#include "FablewrightEngine/GameState.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "FablewrightEngine/GameContext.h"
#include "FablewrightEngine/GameEntities/Item.h"
#include "FablewrightEngine/Utils/Errors.h"
#include "FablewrightEngine/Utils/StringExtensions.h"

namespace FablewrightEngine {

namespace {

// Kept as ordinary game variables, so Save copies them into a saved game along with every other
// variable.
const std::string StartTimeVariable = "StartTime";
const std::string ElapsedSecondsVariable = "ElapsedSeconds";

using Clock = std::chrono::system_clock;
// The round-trip form counts the second in ten-millionths.
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

// Writes only the last two decimal digits: 7 gives "07", and 123 gives "23" since 123 / 10 % 10 is
// 2; months, days and clock fields are always below 100.
std::string TwoDigits(unsigned value)
{
    return std::string(1, static_cast<char>('0' + value / 10 % 10)) +
           static_cast<char>('0' + value % 10);
}

// "2026-01-05T18:04:11.5123456Z": UTC, seven decimal places of the second.
std::string FormatRoundTrip(Clock::time_point time)
{
    // Floored to whole ticks so the fraction never exceeds seven digits; flooring the day as well
    // keeps the time of day non-negative.
    const auto ticks = std::chrono::floor<Ticks>(time);
    const auto day = std::chrono::floor<std::chrono::days>(ticks);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss clock{ticks - day};
    // The tick count padded on the left to seven digits: 5123 ticks become "0005123", that is
    // 0.0005123 seconds.
    std::string fraction = std::to_string(clock.subseconds().count());
    fraction.insert(0, 7 - std::min<std::size_t>(7, fraction.size()), '0');
    std::string year = std::to_string(static_cast<int>(date.year()));
    // The year padded to four digits, so a three-digit year keeps the fixed layout the parser
    // expects.
    year.insert(0, 4 - std::min<std::size_t>(4, year.size()), '0');
    return year + "-" + TwoDigits(static_cast<unsigned>(date.month())) + "-" +
           TwoDigits(static_cast<unsigned>(date.day())) + "T" +
           TwoDigits(static_cast<unsigned>(clock.hours().count())) + ":" +
           TwoDigits(static_cast<unsigned>(clock.minutes().count())) + ":" +
           TwoDigits(static_cast<unsigned>(clock.seconds().count())) + "." + fraction + "Z";
}

// Reads the form FormatRoundTrip writes (one to seven decimal places, or none).
Clock::time_point ParseRoundTrip(std::string_view text)
{
    // Every malformed input ends in a FormatError that quotes the whole text.
    auto fail = [&] { throw FormatError("\"" + std::string(text) + "\" is not a UTC time."); };
    std::size_t pos = 0;
    // Reads exactly count digits, advancing the shared position; a short or non-digit run fails.
    auto digits = [&](std::size_t count) {
        int value = 0;
        for (std::size_t i = 0; i < count; ++i, ++pos) {
            if (pos >= text.size() || text[pos] < '0' || text[pos] > '9') fail();
            value = value * 10 + (text[pos] - '0');
        }
        return value;
    };
    auto expect = [&](char c) {
        if (pos >= text.size() || text[pos] != c) fail();
        ++pos;
    };
    const int year = digits(4);
    expect('-');
    const int month = digits(2);
    expect('-');
    const int day = digits(2);
    expect('T');
    const int hour = digits(2);
    expect(':');
    const int minute = digits(2);
    expect(':');
    const int second = digits(2);
    int64_t ticks = 0;
    // The fraction is optional; its digits are scaled up to seven places, so ".5" reads 5 and is
    // multiplied by ten six times, giving 5000000 ticks, half a second.
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        int count = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            if (++count > 7) fail();
            ticks = ticks * 10 + (text[pos++] - '0');
        }
        // A dot followed by no digits is rejected.
        if (count == 0) fail();
        for (; count < 7; ++count) ticks *= 10;
    }
    expect('Z');
    // Anything after the Z is rejected.
    if (pos != text.size()) fail();
    const std::chrono::year_month_day date{std::chrono::year{year},
                                           std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    // date.ok rejects impossible dates such as February 30; the limit of 59 also rejects a leap
    // second written as 60.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) fail();
    const auto sinceEpoch = std::chrono::sys_days{date}.time_since_epoch() +
                            std::chrono::hours{hour} + std::chrono::minutes{minute} +
                            std::chrono::seconds{second} + Ticks{ticks};
    // The cast truncates ticks to the system clock's own resolution wherever that is coarser.
    return Clock::time_point{std::chrono::duration_cast<Clock::duration>(sinceEpoch)};
}

}  // namespace

void GameState::SetTrigger(Item* owner, const std::string& eventName, int32_t afterTurnCount)
{
    SetEvent(owner, eventName, afterTurnCount, GameEventType::Trigger);
}

void GameState::SetDaemon(Item* owner, const std::string& eventName, int32_t everyTurnCount)
{
    SetEvent(owner, eventName, everyTurnCount, GameEventType::Daemon);
}

void GameState::SetEvent(Item* owner, const std::string& eventName, int32_t count,
                         GameEventType type)
{
    // An owner is required because Update calls its OnEvent and Save records its internal id.
    if (owner == nullptr) {
        throw InvalidOperationError("The timed event \"" + eventName + "\" needs an owner.");
    }
    // The key joins owner and event name, so each owner has at most one event of a given name, and
    // setting it again replaces the earlier one.
    const std::string key = GenerateInternalName(owner->InternalId, eventName);
    // Erasing first and then storing keeps a present key in its slot.
    events.Erase(key);
    // Counting starts at the current turn: set on turn 10 with a count of 3, the event first fires
    // once CurrentTurn reaches 13.
    events.Set(key, GameEvent{eventName, count, CurrentTurn, type, owner});
    // Every setting takes a new generation number, which lets Update tell a key its handler set
    // again from the entry it copied.
    eventGenerations.Set(key, nextEventGeneration++);
}

void GameState::Update()
{
    auto generationOf = [this](const std::string& key) {
        const uint64_t* generation = eventGenerations.Find(key);
        return generation == nullptr ? uint64_t{0} : *generation;
    };
    // The pass works on copies, so handlers may add, replace or erase events without disturbing
    // the loop; events added during the pass wait for the next Update.
    std::vector<std::tuple<std::string, GameEvent, uint64_t>> pass;
    pass.reserve(events.Size());
    for (const auto& [key, event] : events) pass.emplace_back(key, event, generationOf(key));

    for (const auto& [key, event, generation] : pass) {
        // Summed in 64 bits so a large LastFired plus Counter cannot overflow; a count of zero or
        // less makes the event fire on every Update.
        if (int64_t{event.LastFired} + event.Counter > CurrentTurn) continue;
        event.Owner->OnEvent(event.Name);
        // A handler that set this key again has scheduled a new event; it stands as set, so a
        // trigger that re-arms itself is not lost.
        if (generationOf(key) != generation) continue;
        // The daemon is looked up again because its handler may have erased it; its next firing is
        // then counted from this turn.
        if (event.Type == GameEventType::Daemon) {
            if (GameEvent* live = events.Find(key)) live->LastFired = CurrentTurn;
        } else {
            // A trigger fires once and is removed.
            events.Erase(key);
        }
    }
}

// Starts counting play time from now, with no seconds banked yet.
void GameState::SetupTimeCounter()
{
    SetGameVariable(StartTimeVariable, FormatRoundTrip(context.Now()));
    SetGameVariable(ElapsedSecondsVariable, 0);
}

int32_t GameState::GetElapsed() const { return ElapsedAt(context.Now()); }

// Elapsed time is the banked seconds plus whole seconds since StartTime, clamped to the int32
// range: 120 banked and a start 45.9 seconds ago give 165.
int32_t GameState::ElapsedAt(std::chrono::system_clock::time_point now) const
{
    // Throws first when ElapsedSeconds is missing or is not a whole number.
    const int64_t before = GetGameVariableInt(ElapsedSecondsVariable);
    const std::optional<std::string> start = GetGameVariable(StartTimeVariable);
    if (!start) throw KeyNotFoundError("The game variable \"StartTime\" is not set.");
    const int64_t running =
        std::chrono::duration_cast<std::chrono::seconds>(now - ParseRoundTrip(*start)).count();
    const int64_t total = before + running;
    return static_cast<int32_t>(std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

void GameState::UpdateElapsed()
{
    // One reading of the clock serves both the total and the new start, so no seconds fall between
    // them or are counted twice by a later ElapsedAt.
    const auto now = context.Now();
    const int32_t elapsed = ElapsedAt(now);
    SetGameVariable(StartTimeVariable, FormatRoundTrip(now));
    SetGameVariable(ElapsedSecondsVariable, elapsed);
}

void GameState::RestartTimeCounter()
{
    // Only the start moves; the banked seconds stay, so time spent between saving and restoring is
    // not counted.
    SetGameVariable(StartTimeVariable, FormatRoundTrip(context.Now()));
}

}  // namespace FablewrightEngine
