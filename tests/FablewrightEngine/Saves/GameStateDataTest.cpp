// Tests of the JSON text of a saved game: the exact form written, reading it back, and texts
// that must be refused.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "FablewrightEngine/GameStateData.h"

namespace FablewrightEngine {
namespace {

// Checks the JSON form of a saved game. SampleData fills a GameStateData with flags, variables
// holding escapes and a byte that is not valid UTF-8, object records and an event. SampleJson is
// the exact text ToJson must write for it: compact and in member and insertion order. The other
// tests read that text back, read other layouts, probe the limits of each number and of nesting,
// and a parameterised suite checks that each malformed text throws DataError. Helper builders
// supply the four required members, so each bad text differs from a valid one in one place only.
GameStateData SampleData()
{
    GameStateData data;
    data.CurrentScore = 2;
    data.CurrentTurn = 14;
    data.Flags.Set("__$_Butler.TalkedWith", true);
    // A false flag is kept and written as false, not left out.
    data.Flags.Set("Asked", false);
    data.Variables.Set("StartTime", "2026-01-05T18:04:11.5123456Z");
    // A quote, a newline, an accented letter and a backslash, each of which must be escaped or
    // passed through correctly.
    data.Variables.Set("Note", "say \"hi\"\n\u00e9\\");
    // A byte that is not valid UTF-8; the expected text shows it replaced.
    data.Variables.Set("Broken", "a\xff");
    GameObjectData foyer;
    foyer.ObjectState.Set("contents", std::vector<std::string>{"MansionDoor", "Butler"});
    data.Objects.Set("Foyer", foyer);
    GameObjectData key;
    key.ItemState = ItemState::Found | ItemState::Locked;
    key.ObjectState.Set("container", std::string("Foyer"));
    key.ObjectState.Set("lastEnteredDirection", int64_t{5});
    data.Objects.Set("Key", key);
    GameObjectData shelf;
    // An empty list is written as [] and kept, which differs from a missing key.
    shelf.ObjectState.Set("contents", std::vector<std::string>{});
    data.Objects.Set("Shelf", shelf);
    // A record with nothing set still appears, with ItemState 0 and an empty ObjectState.
    data.Objects.Set("Ghost", GameObjectData{});
    data.Events.Set("__$_Maid.Wandering",
                    GameEventData{"Wandering", 3, 12, GameEventType::Daemon, "Maid"});
    return data;
}

// Keys follow insertion order, so "__$_Butler.TalkedWith" comes before "Asked" and nothing is
// sorted. The 0xFF byte comes out as the three-byte UTF-8 replacement character, so that byte does
// not survive writing.
const std::string SampleJson =
    R"({"CurrentScore":2,"CurrentTurn":14,"Flags":{"__$_Butler.TalkedWith":true,"Asked":false},)"
    R"("Variables":{"StartTime":"2026-01-05T18:04:11.5123456Z","Note":"say \"hi\"\n)"
    "\u00e9"
    R"(\\","Broken":"a)"
    "\xEF\xBF\xBD"
    R"("},"Objects":{"Foyer":{"ItemState":0,"ObjectState":{"contents":["MansionDoor","Butler"]}},)"
    R"("Key":{"ItemState":536870914,"ObjectState":{"container":"Foyer","lastEnteredDirection":5}},)"
    R"("Shelf":{"ItemState":0,"ObjectState":{"contents":[]}},"Ghost":{"ItemState":0,"ObjectState":{}}},)"
    R"("Events":{"__$_Maid.Wandering":{"Name":"Wandering","Counter":3,"LastFired":12,"Type":1,"OwnerId":"Maid"}}})";

TEST(GameStateDataTest, WritesCompactJsonInMemberOrder)
{
    EXPECT_EQ(SampleData().ToJson(), SampleJson);
}

TEST(GameStateDataTest, ReadsBackWhatItWrites)
{
    const GameStateData data = GameStateData::FromJson(SampleJson);
    // Writing the parsed data reproduces the text exactly, replacement character included.
    EXPECT_EQ(data.ToJson(), SampleJson);
    EXPECT_EQ(data.CurrentScore, 2);
    EXPECT_EQ(data.Flags.Keys(), (std::vector<std::string>{"__$_Butler.TalkedWith", "Asked"}));
    EXPECT_EQ(data.Objects.At("Key").ItemState, ItemState::Found | ItemState::Locked);
    // ObjectState values are variants, and a whole number is held as int64_t.
    EXPECT_EQ(std::get<int64_t>(data.Objects.At("Key").ObjectState.At("lastEnteredDirection")), 5);
    EXPECT_EQ(data.Objects.At("Shelf").GetArrayFromObjectState("contents"),
              std::vector<std::string>{});
    const GameEventData& wandering = data.Events.At("__$_Maid.Wandering");
    EXPECT_EQ(wandering.Type, GameEventType::Daemon);
    EXPECT_EQ(wandering.OwnerId, "Maid");
}

TEST(GameStateDataTest, ReadsJsonOfAnotherFormAndFillsWhatIsMissing)
{
    // Whitespace, a different member order, unknown members at the top and inside a record, and
    // missing CurrentScore, CurrentTurn, ItemState and ObjectState are all accepted.
    const GameStateData data = GameStateData::FromJson(R"(
        { "Events": {}, "Objects": { "Box": { "ObjectState": { "container": "Hall" }, "Extra": 1 },
                                     "Hall": {} },
          "Variables": { "v": "1" }, "Flags": { "f": true }, "Unknown": [1, 2] }
    )");
    EXPECT_EQ(data.CurrentScore, 0);
    EXPECT_EQ(data.CurrentTurn, 0);
    // Object records keep the order in which they appear in the text.
    EXPECT_EQ(data.Objects.Keys(), (std::vector<std::string>{"Box", "Hall"}));
    EXPECT_EQ(data.Objects.At("Box").ItemState, ItemState::None);
    EXPECT_TRUE(data.Objects.At("Hall").ObjectState.Empty());
}

TEST(GameStateDataTest, ListLookupNamesMissingKeysAndRefusesOtherValues)
{
    GameObjectData record;
    record.ObjectState.Set("container", std::string("Hall"));
    // A missing key and a key holding a value of another kind throw different errors.
    EXPECT_THROW(record.GetArrayFromObjectState("contents"), KeyNotFoundError);
    EXPECT_THROW(record.GetArrayFromObjectState("container"), DataError);
}

std::string Shape(const std::string& members) { return "{" + members + "}"; }
const std::string Flags = R"("Flags":{})";
const std::string Variables = R"("Variables":{})";
const std::string Objects = R"("Objects":{})";
const std::string Events = R"("Events":{})";
std::string WithObject(const std::string& record)
{
    // For example, WithObject("1") gives
    // {"Flags":{},"Variables":{},"Objects":{"A":1},"Events":{}}.
    return Shape(Flags + "," + Variables + R"(,"Objects":{"A":)" + record + "}," + Events);
}
std::string WithEvent(const std::string& record)
{
    return Shape(Flags + "," + Variables + "," + Objects + R"(,"Events":{"E":)" + record + "}");
}

TEST(GameStateDataTest, AcceptsTheLimitsOfEachValue)
{
    // The largest unsigned 32-bit value is accepted; one more is refused below.
    EXPECT_EQ(GameStateData::FromJson(WithObject(R"({"ItemState":4294967295})"))
                  .Objects.At("A")
                  .ItemState,
              static_cast<ItemState>(0xFFFFFFFFu));
    const GameEventData event =
        GameStateData::FromJson(
            WithEvent(R"({"Type":0,"OwnerId":"A","Counter":-2147483648,"LastFired":2147483647})"))
            .Events.At("E");
    // Counter and LastFired each take the full signed 32-bit range.
    EXPECT_EQ(event.Counter, INT32_MIN);
    EXPECT_EQ(event.LastFired, INT32_MAX);
    // Type 0 reads as Trigger; the sample's 1 is Daemon, and 2 is refused below.
    EXPECT_EQ(event.Type, GameEventType::Trigger);
}

// A value nested that many levels deep, as the last property of the "Objects" record "A".
std::string NestedIn(int levels, const std::string& variable = "")
{
    // The lists sit under Extra, which the reader otherwise ignores, so only their depth matters.
    // The variable is pasted in raw, so it must already be escaped JSON.
    return Shape(Flags + R"(,"Variables":{"v":")" + variable + R"("},"Objects":{"A":{"Extra":)" +
                 std::string(static_cast<std::size_t>(levels), '[') +
                 std::string(static_cast<std::size_t>(levels), ']') + "}}," + Events);
}

TEST(GameStateDataTest, ReadsNestingUpToItsLimitAndBracketsInTexts)
{
    // The game, "Objects", "A" and 29 lists make 32 levels.
    EXPECT_NO_THROW(GameStateData::FromJson(NestedIn(29)));
    const std::string brackets = std::string(1000, '[') + R"(\"{[\\)";
    EXPECT_EQ(GameStateData::FromJson(NestedIn(1, brackets)).Variables.At("v"),
              std::string(1000, '[') + "\"{[\\");
}

struct BadText {
    const char* what;
    std::string json;
};

void PrintTo(const BadText& text, std::ostream* out) { *out << text.what; }

class GameStateDataRefusesTest : public testing::TestWithParam<BadText> {};

TEST_P(GameStateDataRefusesTest, WithDataError)
{
    // Streaming the description makes a failure name its case.
    EXPECT_THROW(GameStateData::FromJson(GetParam().json), DataError) << GetParam().what;
}

// Any of the four maps may not be left out, though the two numbers may be. NestedIn(30) reaches 33
// levels, one past the most that NestedIn(29) reads. In the backslash case the variable ends in an
// escaped backslash, so the quote after it still closes the text.
INSTANTIATE_TEST_SUITE_P(
    DamagedTexts, GameStateDataRefusesTest,
    testing::Values(
        BadText{"empty", ""}, BadText{"truncated", SampleJson.substr(0, SampleJson.size() / 2)},
        BadText{"not json", "this is no save"}, BadText{"an array", "[]"},
        BadText{"no Flags", Shape(Variables + "," + Objects + "," + Events)},
        BadText{"no Variables", Shape(Flags + "," + Objects + "," + Events)},
        BadText{"no Objects", Shape(Flags + "," + Variables + "," + Events)},
        BadText{"no Events", Shape(Flags + "," + Variables + "," + Objects)},
        BadText{"flags as a list",
                Shape(R"("Flags":[],)" + Variables + "," + Objects + "," + Events)},
        BadText{"a flag that is a number",
                Shape(R"("Flags":{"f":1},)" + Variables + "," + Objects + "," + Events)},
        BadText{"a variable that is a number",
                Shape(Flags + R"(,"Variables":{"v":1},)" + Objects + "," + Events)},
        BadText{"a score that is a text", Shape(R"("CurrentScore":"2",)" + Flags + "," + Variables +
                                                "," + Objects + "," + Events)},
        BadText{"a turn beyond 32 bits", Shape(R"("CurrentTurn":2147483648,)" + Flags + "," +
                                               Variables + "," + Objects + "," + Events)},
        BadText{"an object record that is a number", WithObject("1")},
        BadText{"a negative state", WithObject(R"({"ItemState":-1})")},
        BadText{"a state beyond 32 bits", WithObject(R"({"ItemState":4294967296})")},
        BadText{"a fractional state", WithObject(R"({"ItemState":1.5})")},
        BadText{"an object state that is a list", WithObject(R"({"ObjectState":[]})")},
        BadText{"a value that is true", WithObject(R"({"ObjectState":{"x":true}})")},
        BadText{"a list holding a number", WithObject(R"({"ObjectState":{"contents":[1]}})")},
        BadText{"an event type that is neither", WithEvent(R"({"Type":2})")},
        BadText{"an owner that is a number", WithEvent(R"({"OwnerId":7})")},
        BadText{"a counter beyond 32 bits", WithEvent(R"({"Counter":-2147483649})")},
        BadText{"nesting one level past the limit", NestedIn(30)},
        BadText{"nesting past the limit after a text ending in a backslash", NestedIn(30, R"(\\)")},
        BadText{"nesting a hundred thousand levels deep", NestedIn(100'000)}));

}  // namespace
}  // namespace FablewrightEngine
