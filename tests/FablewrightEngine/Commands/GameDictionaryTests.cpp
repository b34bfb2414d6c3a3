// The vocabulary: ids in registration order, de-duplication, exact lookup and the id tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FablewrightEngine/Commands/AllPrepositions.h"
#include "FablewrightEngine/Commands/AllVerbs.h"
#include "FablewrightEngine/Commands/GameDictionary.h"
#include "FablewrightEngine/Commands/HelperWords.h"
#include "FablewrightEngine/Utils/Errors.h"
#include "tests/FablewrightEngine/Commands/VocabularyFixture.h"

namespace FablewrightEngine::Testing {
namespace {

// The process-wide state is reset before and after each test. The id counter therefore starts
// fresh and the tables stay at 0, and nothing leaks into other tests.
class EmptyDictionaryTest : public ::testing::Test {
protected:
    void SetUp() override { GameDictionary::ResetProcessWideStateForTests(); }
    void TearDown() override { GameDictionary::ResetProcessWideStateForTests(); }
    GameDictionary dictionary;
};

// Ids count up from 1 in registration order. RegisterVerbWithPostfix takes 2 for "pick" and 3 for
// "up". The alias reuses 2 but still adds an entry, so 5 entries carry only the ids 1 to 4.
TEST_F(EmptyDictionaryTest, IdsFollowRegistrationFromOne)
{
    EXPECT_EQ(dictionary.AddNoun("key"), 1);
    EXPECT_EQ(dictionary.RegisterVerbWithPostfix("pick", "up"), 2);
    EXPECT_EQ(dictionary.Find("up", WordType::VerbPostfix)->Id(), 3);
    EXPECT_EQ(dictionary.RegisterVerbAlias("lift", 2), 2);
    EXPECT_EQ(dictionary.AddPreposition("at"), 4);
    ASSERT_EQ(dictionary.Words().size(), 5u);
    for (const Word& word : dictionary.Words()) {
        EXPECT_NE(word.Id(), GameDictionary::InvalidWord);
    }
}

// Duplicates are detected per spelling and type together. "key" as a noun and "key" as an
// adjective are two entries with different ids. The 4 entries are the noun, the adjective, the
// helper "left" and the topic "movement".
TEST_F(EmptyDictionaryTest, NounsAdjectivesHelpersAndTopicsAreKeptOncePerType)
{
    const int32_t noun = dictionary.AddNoun("key");
    EXPECT_EQ(dictionary.AddNoun("key"), noun);
    EXPECT_EQ(dictionary.Words().size(), 1u);
    EXPECT_EQ(dictionary.Find("key", WordType::Adjective), nullptr);

    const int32_t adjective = dictionary.AddAdjective("key");
    EXPECT_NE(adjective, noun);
    EXPECT_EQ(dictionary.AddAdjective("key"), adjective);
    EXPECT_EQ(dictionary.AddHelper("left"), dictionary.AddHelper("left"));
    EXPECT_EQ(dictionary.AddHelpTopic("movement"), dictionary.AddHelpTopic("movement"));
    EXPECT_EQ(dictionary.Words().size(), 4u);

    // Verbs and prepositions are not checked: each registration is a new entry.
    EXPECT_NE(dictionary.AddPreposition("at"), dictionary.AddPreposition("at"));
}

// Each input gets the id of its entry. A repeat within the list, or an earlier registration of the
// same spelling as a noun, maps to the existing id. An adjective list does not reuse a noun's id,
// and an empty list gives an empty result.
TEST_F(EmptyDictionaryTest, ObjectWordListsGiveTheirIdsInOrder)
{
    const int32_t key = dictionary.AddNoun("key");
    const std::vector<int32_t> nouns =
        dictionary.AddNouns(std::vector<std::string>{"box", "key", "box"});
    ASSERT_EQ(nouns.size(), 3u);
    EXPECT_EQ(nouns[1], key);
    EXPECT_EQ(nouns[0], nouns[2]);
    const std::vector<int32_t> adjectives =
        dictionary.AddAdjectives(std::vector<std::string>{"old", "key"});
    ASSERT_EQ(adjectives.size(), 2u);
    EXPECT_NE(adjectives[1], key);
    EXPECT_EQ(dictionary.Find("key", WordType::Adjective)->Id(), adjectives[1]);
    EXPECT_TRUE(dictionary.AddNouns({}).empty());
}

// Lookup compares spellings exactly, with no case folding or trimming; lower-casing is done by the
// parser before lookup. FindAll returns every reading in registration order.
TEST_F(EmptyDictionaryTest, LookupIsExactAndInRegistrationOrder)
{
    dictionary.AddNoun("key");
    EXPECT_TRUE(dictionary.FindAll("Key").empty());
    EXPECT_TRUE(dictionary.FindAll("key ").empty());
    EXPECT_EQ(dictionary.Find("Key", WordType::Noun), nullptr);

    const int32_t adjective = dictionary.AddAdjective("key");
    const std::vector<Word> readings = dictionary.FindAll("key");
    ASSERT_EQ(readings.size(), 2u);
    EXPECT_EQ(readings[0].Type, WordType::Noun);
    EXPECT_EQ(readings[1].Type, WordType::Adjective);
    EXPECT_EQ(readings[1].Id(), adjective);
}

// An alias is a copy entry with the verb's id, IsCopy set and no extended form. GetOriginalWord
// returns the non-copy entry for an id and null for InvalidWord. An alias of unknown id 999 throws
// and adds nothing, which leaves the three entries take, get and grab.
TEST_F(EmptyDictionaryTest, AnAliasCopiesItsVerb)
{
    const int32_t take = dictionary.RegisterVerb("take");
    dictionary.RegisterVerbAlias("get", take);
    dictionary.RegisterVerbAlias("grab", take);
    const Word* alias = dictionary.Find("grab", WordType::Verb);
    ASSERT_NE(alias, nullptr);
    EXPECT_TRUE(alias->IsCopy);
    EXPECT_EQ(alias->Id(), take);
    EXPECT_FALSE(alias->WordExtendedForm);
    EXPECT_EQ(dictionary.GetOriginalWord(take)->WordBaseForm, "take");
    EXPECT_FALSE(dictionary.GetOriginalWord(take)->IsCopy);
    EXPECT_EQ(dictionary.GetOriginalWord(GameDictionary::InvalidWord), nullptr);

    EXPECT_THROW(dictionary.RegisterVerbAlias("fetch", 999), KeyNotFoundError);
    EXPECT_EQ(dictionary.Words().size(), 3u);
}

class BuiltInVocabularyTest : public VocabularyTest {};

// The first 21 built-in words have ids 1 to 21: four determiners, twelve prepositions (ids 5 to
// 16), then quit 17, help 18, the topics "movement" 19 and "inventory" 20, and load 21. Index 18
// is therefore "movement", a help topic.
TEST_F(BuiltInVocabularyTest, BuiltInWordsComeFirstInTheirOrder)
{
    const std::vector<std::string> first = {"a",        "an",        "the",  "this", "at",   "over",
                                            "under",    "behind",    "to",   "in",   "into", "on",
                                            "off",      "onto",      "with", "from", "quit", "help",
                                            "movement", "inventory", "load"};
    const auto& words = dictionary().Words();
    ASSERT_GE(words.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(words[i].WordBaseForm, first[i]);
        EXPECT_EQ(words[i].Id(), static_cast<int32_t>(i + 1));
    }
    EXPECT_EQ(AllVerbs::Quit, 17);
    EXPECT_EQ(AllVerbs::Help, 18);
    EXPECT_EQ(AllPrepositions::At, 5);
    EXPECT_EQ(AllPrepositions::In, 10);
    EXPECT_EQ(AllPrepositions::From, 16);
    EXPECT_EQ(words[18].Type, WordType::HelpTopic);
}

// A spelling shared by several types has one entry per type, in registration order. "in" is the
// preposition (id 10) first and then a verb. The postfix "up" takes the id right after pick, ahead
// of the verb Up. "g" exists only as an alias of again.
TEST_F(BuiltInVocabularyTest, SharedSpellingsHaveOneReadingPerType)
{
    const std::vector<Word> in = dictionary().FindAll("in");
    ASSERT_EQ(in.size(), 2u);
    EXPECT_EQ(in[0].Type, WordType::Preposition);
    EXPECT_EQ(in[0].Id(), AllPrepositions::In);
    EXPECT_EQ(in[1].Type, WordType::Verb);
    EXPECT_EQ(in[1].Id(), AllVerbs::In);

    const std::vector<Word> up = dictionary().FindAll("up");
    ASSERT_EQ(up.size(), 2u);
    EXPECT_EQ(up[0].Type, WordType::VerbPostfix);
    EXPECT_EQ(up[0].Id(), AllVerbs::Pick + 1);
    EXPECT_EQ(up[1].Type, WordType::Verb);
    EXPECT_EQ(up[1].Id(), AllVerbs::Up);

    const std::vector<Word> g = dictionary().FindAll("g");
    ASSERT_EQ(g.size(), 1u);
    EXPECT_TRUE(g[0].IsCopy);
    EXPECT_EQ(g[0].Id(), AllVerbs::Again);

    // A help topic spelled like a verb is a second word, registered before the verb.
    const std::vector<Word> inventory = dictionary().FindAll("inventory");
    ASSERT_EQ(inventory.size(), 2u);
    EXPECT_EQ(inventory[0].Type, WordType::HelpTopic);
    EXPECT_EQ(inventory[1].Id(), AllVerbs::Inventory);
}

TEST_F(BuiltInVocabularyTest, EveryTableMemberNamesItsWord)
{
    struct Member {
        int32_t id;
        const char* spelling;
        WordType type;
    };
    const std::vector<Member> members = {
        {AllVerbs::Quit, "quit", WordType::Verb},
        {AllVerbs::Look, "look", WordType::Verb},
        {AllVerbs::North, "north", WordType::Verb},
        {AllVerbs::Northeast, "northeast", WordType::Verb},
        {AllVerbs::East, "east", WordType::Verb},
        {AllVerbs::Southeast, "southeast", WordType::Verb},
        {AllVerbs::South, "south", WordType::Verb},
        {AllVerbs::Southwest, "southwest", WordType::Verb},
        {AllVerbs::West, "west", WordType::Verb},
        {AllVerbs::Northwest, "northwest", WordType::Verb},
        {AllVerbs::Up, "up", WordType::Verb},
        {AllVerbs::Down, "down", WordType::Verb},
        {AllVerbs::Pull, "pull", WordType::Verb},
        {AllVerbs::Examine, "examine", WordType::Verb},
        {AllVerbs::Push, "push", WordType::Verb},
        {AllVerbs::Open, "open", WordType::Verb},
        {AllVerbs::Close, "close", WordType::Verb},
        {AllVerbs::Talk, "talk", WordType::Verb},
        {AllVerbs::About, "about", WordType::Verb},
        {AllVerbs::Score, "score", WordType::Verb},
        {AllVerbs::Take, "take", WordType::Verb},
        {AllVerbs::Pick, "pick", WordType::Verb},
        {AllVerbs::Inventory, "inventory", WordType::Verb},
        {AllVerbs::Again, "again", WordType::Verb},
        {AllVerbs::Wait, "wait", WordType::Verb},
        {AllVerbs::Restart, "restart", WordType::Verb},
        {AllVerbs::Save, "save", WordType::Verb},
        {AllVerbs::Load, "load", WordType::Verb},
        {AllVerbs::Drop, "drop", WordType::Verb},
        {AllVerbs::Help, "help", WordType::Verb},
        {AllVerbs::Unlock, "unlock", WordType::Verb},
        {AllVerbs::Lock, "lock", WordType::Verb},
        {AllVerbs::Use, "use", WordType::Verb},
        {AllVerbs::Put, "put", WordType::Verb},
        {AllVerbs::Turn, "turn", WordType::Verb},
        {AllVerbs::Enter, "enter", WordType::Verb},
        {AllVerbs::Give, "give", WordType::Verb},
        {AllVerbs::Read, "read", WordType::Verb},
        {AllVerbs::Out, "out", WordType::Verb},
        {AllVerbs::In, "in", WordType::Verb},
        {AllVerbs::Wear, "wear", WordType::Verb},
        {AllVerbs::Dig, "dig", WordType::Verb},
        {AllVerbs::Force, "force", WordType::Verb},
        {AllVerbs::Fill, "fill", WordType::Verb},
        {AllVerbs::Kick, "kick", WordType::Verb},
        {AllVerbs::Hit, "hit", WordType::Verb},
        {AllVerbs::Search, "search", WordType::Verb},
        {AllVerbs::Clean, "clean", WordType::Verb},
        {AllVerbs::Break, "break", WordType::Verb},
        {AllVerbs::Sit, "sit", WordType::Verb},
        {AllVerbs::Replace, "replace", WordType::Verb},
        {AllVerbs::Fix, "fix", WordType::Verb},
        {AllVerbs::Pour, "pour", WordType::Verb},
        {AllVerbs::Lubricate, "lubricate", WordType::Verb},
        {AllVerbs::Flip, "flip", WordType::Verb},
        {AllVerbs::Exits, "exits", WordType::Verb},
        {AllVerbs::Go, "go", WordType::Verb},
        {AllPrepositions::At, "at", WordType::Preposition},
        {AllPrepositions::Over, "over", WordType::Preposition},
        {AllPrepositions::Under, "under", WordType::Preposition},
        {AllPrepositions::Behind, "behind", WordType::Preposition},
        {AllPrepositions::To, "to", WordType::Preposition},
        {AllPrepositions::With, "with", WordType::Preposition},
        {AllPrepositions::On, "on", WordType::Preposition},
        {AllPrepositions::Onto, "onto", WordType::Preposition},
        {AllPrepositions::Into, "into", WordType::Preposition},
        {AllPrepositions::In, "in", WordType::Preposition},
        {AllPrepositions::Off, "off", WordType::Preposition},
        {AllPrepositions::From, "from", WordType::Preposition},
        {HelperWords::Left, "left", WordType::HelperWord},
        {HelperWords::Right, "right", WordType::HelperWord},
    };
    // 57 verbs, 12 prepositions and 2 helpers give 71 table members. Each must equal the id of its
    // original entry.
    ASSERT_EQ(members.size(), 57u + 12u + 2u);
    for (const Member& member : members) {
        const Word* word = dictionary().Find(member.spelling, member.type);
        ASSERT_NE(word, nullptr) << member.spelling;
        EXPECT_EQ(member.id, word->Id()) << member.spelling;
        EXPECT_FALSE(word->IsCopy) << member.spelling;
    }
    // These two members keep 0, the value that reset gives an unfilled member.
    EXPECT_EQ(AllVerbs::DebugGive, 0);
    EXPECT_EQ(AllVerbs::DebugWhere, 0);

    // Verb entries are split into originals and alias copies. The 25 copies match the 25 rows of
    // the alias table in the next test.
    std::size_t verbs = 0;
    std::size_t aliases = 0;
    for (const Word& word : dictionary().Words()) {
        if (word.Type == WordType::Verb) {
            (word.IsCopy ? aliases : verbs) += 1;
        }
    }
    EXPECT_EQ(verbs, 57u);
    EXPECT_EQ(aliases, 25u);
}

TEST_F(BuiltInVocabularyTest, AliasesShareTheirVerbsIds)
{
    const std::vector<std::pair<const char*, int32_t*>> aliases = {
        {"restore", &AllVerbs::Load}, {"g", &AllVerbs::Again},      {"z", &AllVerbs::Wait},
        {"x", &AllVerbs::Examine},    {"i", &AllVerbs::Inventory},  {"get", &AllVerbs::Take},
        {"pry", &AllVerbs::Force},    {"chat", &AllVerbs::Talk},    {"speak", &AllVerbs::Talk},
        {"attack", &AllVerbs::Hit},   {"kill", &AllVerbs::Hit},     {"punch", &AllVerbs::Hit},
        {"n", &AllVerbs::North},      {"ne", &AllVerbs::Northeast}, {"e", &AllVerbs::East},
        {"se", &AllVerbs::Southeast}, {"s", &AllVerbs::South},      {"sw", &AllVerbs::Southwest},
        {"w", &AllVerbs::West},       {"nw", &AllVerbs::Northwest}, {"u", &AllVerbs::Up},
        {"d", &AllVerbs::Down},       {"move", &AllVerbs::Go},      {"walk", &AllVerbs::Go},
        {"run", &AllVerbs::Go},
    };
    for (const auto& [spelling, id] : aliases) {
        const Word* word = dictionary().Find(spelling, WordType::Verb);
        ASSERT_NE(word, nullptr) << spelling;
        EXPECT_TRUE(word->IsCopy) << spelling;
        EXPECT_EQ(word->Id(), *id) << spelling;
    }
}

// Reset zeroes every table member and restarts the word id counter, so a new Word gets id 1. The
// second reset clears the id that this Word took, so the counter does not carry into later tests.
TEST(WordTablesTest, ResetBringsTheTablesBackToZero)
{
    AllVerbs::Look = 5;
    AllPrepositions::With = 6;
    HelperWords::Right = 7;
    GameDictionary::ResetProcessWideStateForTests();
    EXPECT_EQ(AllVerbs::Look, 0);
    EXPECT_EQ(AllPrepositions::With, 0);
    EXPECT_EQ(HelperWords::Right, 0);
    EXPECT_EQ(Word().Id(), 1);
    GameDictionary::ResetProcessWideStateForTests();
}

}  // namespace
}  // namespace FablewrightEngine::Testing
