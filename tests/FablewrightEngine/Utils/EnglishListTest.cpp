// Tests of joining names into an English list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FablewrightEngine/Utils/EnglishList.h"

namespace FablewrightEngine {
namespace {

TEST(EnglishListTest, JoinsWithCommasAndTheLastJoiner)
{
    struct Case {
        std::vector<std::string> pieces;
        std::string lastJoiner;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{}, "and", ""},
        {{"a key"}, "and", "a key"},
        {{"a key", "a box"}, "and", "a key and a box"},
        {{"a key", "a box", "a lamp"}, "and", "a key, a box and a lamp"},
        {{"the key", "the box"}, "or", "the key or the box"},
        {{"north", "east", "south", "west"}, "or", "north, east, south or west"},
        // An empty piece keeps its place, so the separators still count the pieces.
        {{"", "a box"}, "and", " and a box"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JoinEnglishList(c.pieces, c.lastJoiner), c.expected) << c.expected;
    }
}

TEST(EnglishListTest, JoinsWithAndUnlessTold)
{
    const std::vector<std::string> pieces = {"{yellow}east{}", "{yellow}north{}"};
    EXPECT_EQ(JoinEnglishList(pieces), "{yellow}east{} and {yellow}north{}");
}

}  // namespace
}  // namespace FablewrightEngine
