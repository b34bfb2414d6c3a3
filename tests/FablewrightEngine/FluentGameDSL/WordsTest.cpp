// Tests of words texts and of the words a class declares for itself.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FablewrightEngine/FluentGameDSL/DSL.h"
#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/Utils/Errors.h"
#include "tests/FablewrightEngine/FluentGameDSL/DslTestWorld.h"

namespace FablewrightEngine::Testing {
namespace {

using ::testing::ElementsAreArray;

struct WordsCase {
    std::string text;
    std::vector<std::string> adjectives;
    std::vector<std::string> nouns;
};

TEST(ParseWordsTest, SplitsAdjectivesFromNouns)
{
    const std::vector<WordsCase> cases = {
        {"rusty iron, key poker", {"rusty", "iron"}, {"key", "poker"}},
        {"butler", {}, {"butler"}},
        {"  key  ", {}, {"key"}},
        {"", {}, {}},
        {" \t ", {}, {}},
        {"key,", {}, {"key"}},
        {",key", {}, {"key"}},
        {"kitchen,sink", {"kitchen"}, {"sink"}},
        {"wide  red,  stairs   carpet ", {"wide", "red"}, {"stairs", "carpet"}},
        {"old, brass key, ignored part", {"old"}, {"brass", "key"}},
        {"big,,lamp", {"big"}, {"lamp"}},
        // Words keep their case; the game writes them in lower case.
        {"Big, Lamp", {"Big"}, {"Lamp"}},
        // Only the space separates words.
        {"old\tbrass", {}, {"old\tbrass"}},
    };
    for (const WordsCase& c : cases) {
        const DSL::ParsedWords parsed = DSL::ParseNounsAndAdjectives(c.text);
        EXPECT_THAT(parsed.Adjectives, ElementsAreArray(c.adjectives)) << '"' << c.text << '"';
        EXPECT_THAT(parsed.Nouns, ElementsAreArray(c.nouns)) << '"' << c.text << '"';
    }
}

TEST(ParseWordsTest, CommasOnlyAreAnAuthoringError)
{
    for (const char* text : {",", ",,,"}) {
        EXPECT_THROW(DSL::ParseNounsAndAdjectives(text), InvalidOperationError) << text;
    }
}

// Words that a base class declared do not count as the derived class's own.
TEST(ClassWordsTest, AClassHasOnlyTheWordsItDeclaresItself)
{
    EXPECT_EQ(WordsAttribute::GetWords<CarvingKnife>(), "dull carving, knife");
    EXPECT_EQ(WordsAttribute::GetWords<BentKnife>(), std::nullopt);
    EXPECT_EQ(WordsAttribute::GetWords<Shadow>(), "");
    EXPECT_EQ(WordsAttribute::GetWords<Pebble>(), std::nullopt);
    EXPECT_EQ(WordsAttribute::GetWords<Item>(), std::nullopt);
}

}  // namespace
}  // namespace FablewrightEngine::Testing
