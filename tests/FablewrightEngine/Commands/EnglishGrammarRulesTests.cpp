// The built-in grammar as registered, and rule matching on grammars built for a test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FablewrightEngine/Commands/AllPrepositions.h"
#include "FablewrightEngine/Commands/AllVerbs.h"
#include "FablewrightEngine/Commands/EnglishGrammarRules.h"
#include "FablewrightEngine/Commands/HelperWords.h"
#include "FablewrightEngine/Utils/Errors.h"
#include "tests/FablewrightEngine/Commands/VocabularyFixture.h"

namespace FablewrightEngine::Testing {
namespace {

using T = EnglishGrammarTokenType;

// Fixture for inspecting the built-in grammar as the parser holds it.
class BuiltInGrammarTest : public VocabularyTest {
protected:
    const EnglishGrammarRules& grammar() { return parser.Grammar(); }

    // The spelling must be registered with a verb reading. Aliases such as "x" or "n" return their
    // copy entry, which carries the main verb's id.
    const Word& VerbWord(const std::string& spelling)
    {
        return *dictionary().Find(spelling, WordType::Verb);
    }

    // The rules of a verb, one text per rule: "Object+Preposition[off]"; restrictions as spellings.
    std::vector<std::string> RulesOf(int32_t verb)
    {
        std::vector<std::string> texts;
        // A verb with no rules gives an empty vector. That differs from "alone", which marks a
        // rule with no tokens.
        const EnglishGrammarRules::RuleList* rules = grammar().RulesFor(verb);
        if (rules == nullptr) {
            return texts;
        }
        for (const EnglishGrammarRule& rule : *rules) {
            std::string text;
            for (const EnglishGrammarToken& token : rule.Tokens()) {
                if (!text.empty()) text += "+";
                // Token types are printed as their numeric values, which are listed in the comment
                // of the next test.
                text += std::to_string(static_cast<int32_t>(token.Type));
                if (token.Restrictions) {
                    text += "[";
                    for (int32_t id : *token.Restrictions) {
                        const Word* word = nullptr;
                        // The whole dictionary is scanned for the original entry with this id,
                        // because alias copies share ids. If no original is found, "?" is written.
                        for (const Word& entry : dictionary().Words()) {
                            if (entry.Id() == id && !entry.IsCopy) word = &entry;
                        }
                        text += (word ? word->WordBaseForm : "?") + " ";
                    }
                    // The space after the last spelling becomes the closing bracket, as in "4[at
                    // behind under]".
                    text.back() = ']';
                }
            }
            texts.push_back(text.empty() ? "alone" : text);
        }
        return texts;
    }
};

TEST_F(BuiltInGrammarTest, VerbsAloneNeedAnEmptyRuleOrNoRules)
{
    for (const char* spelling :
         {"quit", "look", "north", "n", "exits", "go", "help", "save", "restore", "i"}) {
        // Verbs with no rules also count as having an empty rule: quit has no rules at all, yet
        // passes. Aliases such as "n" and "i" answer as their verbs.
        EXPECT_TRUE(grammar().HasEmptyRule(VerbWord(spelling))) << spelling;
    }
    for (const char* spelling : {"examine", "x", "take", "pick", "turn", "enter", "sit", "talk"}) {
        EXPECT_FALSE(grammar().HasEmptyRule(VerbWord(spelling))) << spelling;
    }
}

// Rules are listed in registration order. Turn's fourth rule is object, then helper left or right,
// then "to", then a number.
TEST_F(BuiltInGrammarTest, RulesAreThoseOfTheTableInOrder)
{
    // 1 Object, 3 Verb, 4 Preposition, 10 Helper, 30 VerbPostfix, 100 HelpTopic, 888 AnyNumber, 999
    // AnyWord.
    const std::vector<std::pair<int32_t*, std::vector<std::string>>> cases = {
        {&AllVerbs::Quit, {}},
        {&AllVerbs::Help, {"alone", "100"}},
        {&AllVerbs::Load, {"alone", "999"}},
        {&AllVerbs::Look, {"alone", "4[at behind under]+1"}},
        {&AllVerbs::Examine, {"1"}},
        {&AllVerbs::Take, {"1", "4[off]+1", "1+4[off]"}},
        {&AllVerbs::Pick, {"30[up]+1"}},
        {&AllVerbs::Put, {"1+4[onto on in into]+1"}},
        {&AllVerbs::Talk, {"4[with to]+1"}},
        {&AllVerbs::Use, {"1", "1+4[with on]+1"}},
        {&AllVerbs::Pour, {"1+4[into onto in on]+1"}},
        {&AllVerbs::Turn, {"1", "1+4[off on]", "4[off on]+1", "1+10[left right]+4[to]+888"}},
        {&AllVerbs::Enter, {"1", "888+4[on into]+1"}},
        {&AllVerbs::Exits, {"alone"}},
        {&AllVerbs::Go,
         {"alone",
          "3[north northeast east southeast south southwest west northwest in out up down]"}},
    };
    for (const auto& [verb, expected] : cases) {
        // Reads the table member at test time, after the fixture has registered the words.
        EXPECT_EQ(RulesOf(*verb), expected) << "verb id " << *verb;
    }
}

// "up" is registered as a postfix and also as the verb Up, with different ids. The pick rule must
// name the postfix id, or "pick up" would not match.
TEST_F(BuiltInGrammarTest, PickIsRestrictedToThePostfixNotTheVerbUp)
{
    const int32_t postfix = dictionary().Find("up", WordType::VerbPostfix)->Id();
    EXPECT_NE(postfix, AllVerbs::Up);
    const auto& token = grammar().RulesFor(AllVerbs::Pick)->front().Tokens().front();
    EXPECT_EQ(*token.Restrictions, std::vector<int32_t>{postfix});
}

// Only original verbs are counted, because alias copies share ids and would count the same rules
// twice. Across those verbs there are 71 rules, and 7 verbs have none, quit among them.
TEST_F(BuiltInGrammarTest, TheWholeGrammarHasSeventyOneRules)
{
    std::size_t rules = 0;
    std::size_t verbsWithoutRules = 0;
    for (const Word& word : dictionary().Words()) {
        if (word.Type != WordType::Verb || word.IsCopy) continue;
        const auto* list = grammar().RulesFor(word.Id());
        if (list == nullptr) {
            ++verbsWithoutRules;
        } else {
            rules += list->size();
        }
    }
    EXPECT_EQ(rules, 71u);
    EXPECT_EQ(verbsWithoutRules, 7u);
}

TEST(TokenTypeToWordTypeTest, TokensSelectTheseReadings)
{
    // AnyNumber and AnyWord select words outside the vocabulary, which carry the Unknown type.
    const std::vector<std::pair<T, WordType>> cases = {
        {T::Verb, WordType::Verb},           {T::Preposition, WordType::Preposition},
        {T::Helper, WordType::HelperWord},   {T::VerbPostfix, WordType::VerbPostfix},
        {T::HelpTopic, WordType::HelpTopic}, {T::AnyNumber, WordType::Unknown},
        {T::AnyWord, WordType::Unknown},
    };
    for (const auto& [token, word] : cases) {
        EXPECT_EQ(EnglishGrammarRules::TokenTypeToWordType(token), word)
            << static_cast<int32_t>(token);
    }
    // Object has no single word type, and 2 is not in the mapping, so both throw.
    EXPECT_THROW(EnglishGrammarRules::TokenTypeToWordType(T::Object), InvalidOperationError);
    EXPECT_THROW(EnglishGrammarRules::TokenTypeToWordType(static_cast<T>(2)),
                 InvalidOperationError);
}

// Rules added by a game on top of the built-in grammar.
class CustomGrammarTest : public VocabularyTest {
protected:
    // Registers a fresh verb with no rules and returns its id.
    int32_t NewVerb(const std::string& spelling) { return dictionary().RegisterVerb(spelling); }
    const EnglishGrammarRules& grammar() { return parser.Grammar(); }
};

// Two identical rules both fit the same words, so the result is ambiguous and gives none. A bare
// "polish" also fails, because this verb has rules but no empty one.
TEST_F(CustomGrammarTest, TwoRulesThatBothFitAreATie)
{
    const int32_t polish = NewVerb("polish");
    parser.AddGrammarRule(polish, {T::Object});
    EXPECT_EQ(Describe(parser.Parse(context, "polish brass key")), "polish do=[brass key]");
    parser.AddGrammarRule(polish, {T::Object});
    EXPECT_EQ(Describe(parser.Parse(context, "polish brass key")), "none");
    EXPECT_EQ(Describe(parser.Parse(context, "polish")), "none");
}

// Each AddToken appends one token to the rule. Its list restricts which ids fit that token. So
// "with" fails the at/to token, "left" fails the Right helper token, and the noun "key" fails the
// AnyWord token.
TEST_F(CustomGrammarTest, RestrictedTokensAndChainedRules)
{
    const int32_t wave = NewVerb("wave");
    parser.AddCustomGrammarRule(wave)
        .AddToken(T::Object)
        .AddToken(T::Preposition, {AllPrepositions::At, AllPrepositions::To})
        .AddToken(T::Object);
    parser.AddCustomGrammarRule(wave)
        .AddToken(T::Helper, {HelperWords::Right})
        .AddToken(T::AnyWord);
    EXPECT_EQ(Describe(parser.Parse(context, "wave lamp at box")),
              "wave do=[lamp] iprep=at io=[box]");
    EXPECT_EQ(Describe(parser.Parse(context, "wave lamp with box")), "none");
    EXPECT_EQ(Describe(parser.Parse(context, "wave right hello")), "wave arg=hello param=right");
    EXPECT_EQ(Describe(parser.Parse(context, "wave left hello")), "none");
    EXPECT_EQ(Describe(parser.Parse(context, "wave right key")), "none");
}

TEST_F(CustomGrammarTest, TwoObjectsInARowAreAnAuthoringError)
{
    const int32_t swap = NewVerb("swap");
    parser.AddGrammarRule(swap, {T::Object, T::Object});
    // Adjacent object words always form one description, so such a rule never matches typed
    // words; applied by hand, the second object token cannot select a reading.
    EXPECT_EQ(Describe(parser.Parse(context, "swap key box")), "none");
    const RecognizedWords words = EnglishCommandParser::ConvertInputToWords(context, "swap key in");
    // ApplyRule takes the verb reading of "swap" and all the reading lists, and throws when it
    // reaches the second Object token.
    EXPECT_THROW(grammar().ApplyRule(grammar().RulesFor(swap)->front(), words[0][0], words),
                 InvalidOperationError);
}

// A verb with no rules accepts only itself. This is unlike polish above, which has rules and so
// rejects its bare form.
TEST_F(CustomGrammarTest, AVerbWithoutRulesTakesNoFurtherWords)
{
    NewVerb("yawn");
    EXPECT_EQ(Describe(parser.Parse(context, "yawn")), "yawn");
    EXPECT_EQ(Describe(parser.Parse(context, "yawn loudly")), "none");
}

}  // namespace
}  // namespace FablewrightEngine::Testing
