// Tests of the slot-reusing ordered map.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FablewrightEngine/Utils/Errors.h"
#include "FablewrightEngine/Utils/OrderedMap.h"

namespace FablewrightEngine {
namespace {

using Map = OrderedMap<std::string, int>;
using Keys = std::vector<std::string>;
using Entries = std::vector<std::pair<std::string, int>>;

// Lists entries in iteration order, so checks compare order as well as contents.
Entries EntriesOf(const Map& map)
{
    Entries entries;
    for (const auto& entry : map) entries.emplace_back(entry.first, entry.second);
    return entries;
}

// Keys get values 1, 2, 3 and so on in order, so a value shows where its key was first placed.
Map MapOf(const Keys& keys)
{
    Map map;
    int value = 1;
    for (const std::string& key : keys) map.Set(key, value++);
    return map;
}

TEST(OrderedMapTest, SetKeepsOrderAndReplacesInPlace)
{
    Map map = MapOf({"b", "a", "c"});
    // Setting an existing key changes its value where it stands, and the size stays 3.
    map.Set("a", 20);
    EXPECT_EQ(EntriesOf(map), (Entries{{"b", 1}, {"a", 20}, {"c", 3}}));
    EXPECT_EQ(map.Size(), 3u);
}

// Each step is "+key" (Set) or "-key" (Erase), applied to a map holding a, b, c, d.
TEST(OrderedMapTest, NewKeysTakeTheMostRecentlyFreedSlot)
{
    struct Case {
        Keys steps;
        Keys expected;
    };
    // Freed slots are reused last-freed first; with none left, a key is appended. For "-a", "-c",
    // "+x", "+y", "+z", c's slot was freed last so x takes it, y takes a's slot, and z goes to the
    // end.
    const std::vector<Case> cases = {
        {{"+x"}, {"a", "b", "c", "d", "x"}},
        {{"-b", "+x", "+y"}, {"a", "x", "c", "d", "y"}},
        {{"-a", "-c", "+x", "+y", "+z"}, {"y", "b", "x", "d", "z"}},
        {{"-d", "-a", "-b", "+x", "+y", "+z"}, {"y", "x", "c", "z"}},
        {{"-a", "-b", "-c", "-d", "+x", "+y"}, {"y", "x"}},
        {{"-b", "+x", "-x", "-a", "+y", "+z"}, {"y", "z", "c", "d"}},
        {{"-c", "+c"}, {"a", "b", "c", "d"}},
        {{"-a", "+b", "+x"}, {"x", "b", "c", "d"}},  // replacing keeps the freed slot
        {{"-q", "+x"}, {"a", "b", "c", "d", "x"}},   // erasing a missing key frees nothing
        {{"-b", "-b", "+x", "+y"}, {"a", "x", "c", "d", "y"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.steps));
        Map map = MapOf({"a", "b", "c", "d"});
        for (const std::string& step : c.steps) {
            const std::string key = step.substr(1);
            if (step[0] == '+') {
                map.Set(key, 0);
            } else {
                // Presence is taken before erasing, so Erase must return true only when the key
                // was there. The "-b", "-b" case shows a second erase frees no second slot.
                const bool present = map.Contains(key);
                EXPECT_EQ(map.Erase(key), present);
                EXPECT_FALSE(map.Contains(key));
            }
        }
        EXPECT_EQ(map.Keys(), c.expected);
        EXPECT_EQ(map.Size(), c.expected.size());
    }
}

TEST(OrderedMapTest, LookupsAndMissingKeys)
{
    Map map = MapOf({"flag", "score"});
    const Map& constMap = map;

    // Find gives a pointer to the stored value, so writing through it changes what At returns.
    ASSERT_NE(map.Find("score"), nullptr);
    *map.Find("score") = 7;
    EXPECT_EQ(constMap.At("score"), 7);
    EXPECT_EQ(*constMap.Find("flag"), 1);
    EXPECT_EQ(map.Find("missing"), nullptr);
    EXPECT_EQ(constMap.Find("missing"), nullptr);
    EXPECT_FALSE(map.Contains("missing"));

    // At on a missing key throws KeyNotFoundError naming the key, and the const At throws
    // something caught as EngineError.
    try {
        map.At("missing");
        FAIL() << "At of a missing key must throw";
    } catch (const KeyNotFoundError& e) {
        EXPECT_NE(std::string(e.what()).find("missing"), std::string::npos) << e.what();
    }
    EXPECT_THROW(constMap.At("missing"), EngineError);
}

TEST(OrderedMapTest, ClearForgetsFreedSlots)
{
    Map map = MapOf({"a", "b", "c"});
    map.Erase("b");
    // Clear also drops b's freed slot, so x and y are appended in order.
    map.Clear();
    EXPECT_TRUE(map.Empty());
    EXPECT_EQ(map.begin(), map.end());
    map.Set("x", 1);
    map.Set("y", 2);
    EXPECT_EQ(EntriesOf(map), (Entries{{"x", 1}, {"y", 2}}));
}

TEST(OrderedMapTest, CopiesAreIndependent)
{
    // Timed events are visited on a copy while handlers change the original.
    Map original = MapOf({"a", "b", "c"});
    original.Erase("a");
    // The copy is taken while a's slot is free.
    Map copy = original;
    // The original reuses that slot for x, leaving the copy's entries and values untouched.
    original.Set("x", 9);
    original.Erase("c");
    for (auto& entry : copy) entry.second *= 10;
    EXPECT_EQ(EntriesOf(copy), (Entries{{"b", 20}, {"c", 30}}));
    EXPECT_EQ(EntriesOf(original), (Entries{{"x", 9}, {"b", 2}}));

    // The copy kept its own freed slot.
    copy.Set("y", 1);
    EXPECT_EQ(copy.Keys(), (Keys{"y", "b", "c"}));

    // Assignment copies the freed slot too: c's slot, freed in the original, is where z lands in
    // the copy.
    copy = original;
    EXPECT_EQ(EntriesOf(copy), EntriesOf(original));
    copy.Set("z", 3);
    EXPECT_EQ(copy.Keys(), (Keys{"x", "b", "z"}));
    EXPECT_EQ(original.Size(), 2u);
}

TEST(OrderedMapTest, ErasingWhileIteratingVisitsTheRest)
{
    Map map = MapOf({"a", "b", "c", "d"});
    Keys visited;
    for (const auto& entry : map) {
        visited.push_back(entry.first);
        // Erasing a later key mid-loop removes it from the rest of the visit, and d is still
        // reached.
        if (entry.first == "a") map.Erase("c");
    }
    EXPECT_EQ(visited, (Keys{"a", "b", "d"}));
}

TEST(OrderedMapTest, HoldsMoveOnlyValues)
{
    OrderedMap<std::string, std::unique_ptr<int>> owners;
    owners.Set("a", std::make_unique<int>(1));
    owners.Set("b", std::make_unique<int>(2));
    // A move-only value can be replaced, and the moved map keeps the order a, b.
    owners.Set("a", std::make_unique<int>(3));
    OrderedMap<std::string, std::unique_ptr<int>> moved = std::move(owners);
    EXPECT_EQ(*moved.At("a"), 3);
    EXPECT_EQ(moved.Keys(), (Keys{"a", "b"}));
}

}  // namespace
}  // namespace FablewrightEngine
