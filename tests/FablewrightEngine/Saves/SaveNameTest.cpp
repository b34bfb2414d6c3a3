// Tests of the save-name rule: which names are valid, and that a long name is judged at once.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>

#include "FablewrightEngine/Engine.h"

namespace FablewrightEngine {
namespace {

struct SaveName {
    std::string name;
    bool valid;
};
void PrintTo(const SaveName& n, std::ostream* out) { *out << '"' << n.name << '"'; }

class SaveNameTest : public testing::TestWithParam<SaveName> {};

TEST_P(SaveNameTest, FollowsTheRule)
{
    EXPECT_EQ(Engine::IsValidSaveName(GetParam().name), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SaveNameTest,
    testing::Values(
        // Valid: word characters, with single white space after the first two.
        SaveName{"ab", true}, SaveName{"a_1", true}, SaveName{"abc d", true},
        SaveName{"My Game 2", true}, SaveName{"ab\tcd", true}, SaveName{"ab\u00a0cd", true},
        SaveName{"\u00e9t\u00e9", true}, SaveName{"\u0661\u0662", true},
        SaveName{"ab\u203fcd", true},
        // Non-spacing combining marks are word characters, also second and last.
        SaveName{"e\u0301t", true}, SaveName{"cafe\u0301", true},
        // Invalid.
        SaveName{"", false}, SaveName{"a", false}, SaveName{"\u00e9", false},
        SaveName{"a b", false}, SaveName{" ab", false}, SaveName{"ab ", false},
        SaveName{"ab  c", false}, SaveName{"ab \tc", false}, SaveName{"my!game", false},
        SaveName{"ab-cd", false}, SaveName{"a.b", false}, SaveName{"ab/cd", false},
        SaveName{"../ab", false}, SaveName{"ab.sav", false}, SaveName{"{red}ab", false},
        SaveName{"ab\x1b", false}, SaveName{"ab\xff", false}, SaveName{"ab\ncd\u00a0", false}));

TEST(SaveNameRuleTest, ALongNameFailingAtItsLastCharacterIsJudgedInOnePass)
{
    std::string name;
    for (int i = 0; i < 200'000; ++i) name += "ab ";
    name += "ab!";
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Engine::IsValidSaveName(name));
    name.back() = 'c';
    EXPECT_TRUE(Engine::IsValidSaveName(name));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

}  // namespace
}  // namespace FablewrightEngine
