// Typed lines against the built-in grammar: what each becomes, or that it is not understood.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FablewrightEngine/Commands/AllPrepositions.h"
#include "FablewrightEngine/Commands/AllVerbs.h"
#include "FablewrightEngine/Commands/HelperWords.h"
#include "tests/FablewrightEngine/Commands/VocabularyFixture.h"

namespace FablewrightEngine::Testing {
namespace {

// One typed line and the text Describe gives for the result. That text is "none" when nothing was
// parsed. Otherwise it is the verb followed by the parts present, such as do=, prep=, iprep=, io=,
// arg=, param= or topic=.
struct LineCase {
    std::string line;
    std::string expected;
};

// Uses the parser, context and dictionary of the shared vocabulary fixture.
class ParseTest : public VocabularyTest {};

TEST_F(ParseTest, TypedLinesGiveTheseCommands)
{
    // Input is lower-cased and split on runs of spaces and tabs, and determiners are dropped. A
    // verb with no rules, such as quit, rejects any further word. A verb with rules but no empty
    // rule, such as examine, rejects the bare verb. The rows also show that adjectives must come
    // before the noun ("take key brass" fails), and that an argument word must lie outside the
    // vocabulary ("save key" and "save north" fail). Numbers keep leading zeros (007), while
    // "twelve" and "-3" are not taken as numbers.
    const std::vector<LineCase> cases = {
        // Blank lines, determiners alone, no verb first.
        {"", "none"},
        {"   \t  ", "none"},
        {"the", "none"},
        {"key", "none"},
        {"xyzzy", "none"},
        {"in key", "none"},
        // Verbs alone: with no rules, with an empty rule, or needing more words.
        {"LOOK", "look"},
        {"  look\t", "look"},
        {"quit", "quit"},
        {"quit now", "none"},
        {"inventory", "inventory"},
        {"i", "inventory"},
        {"again", "again"},
        {"g", "again"},
        {"z", "wait"},
        {"exits", "exits"},
        {"examine", "none"},
        {"take", "none"},
        {"turn", "none"},
        // Objects, aliases and determiners.
        {"x lamp", "examine do=[lamp]"},
        {"examine the lamp", "examine do=[lamp]"},
        {"get a key", "take do=[key]"},
        {"look  at   the\tpainting", "look prep=at do=[painting]"},
        {"look under box", "look prep=under do=[box]"},
        {"look over box", "none"},
        {"look painting", "none"},
        {"drop old brass key", "drop do=[old brass key]"},
        {"Take Brass Key", "take do=[brass key]"},
        {"take glass key", "take do=[glass key]"},
        {"take glass", "take do=[glass]"},
        {"take brass", "none"},
        {"take key brass", "none"},
        {"take key box", "none"},
        {"take xyzzy", "none"},
        {"take key with", "none"},
        // Postfix.
        {"pick up brass key", "pick do=[brass key]"},
        {"pick key", "none"},
        {"pick up", "none"},
        // Preposition forms.
        {"take off coat", "take prep=off do=[coat]"},
        {"take coat off", "take do=[coat] iprep=off"},
        {"put red key into old box", "put do=[red key] iprep=into io=[old box]"},
        {"put key on", "none"},
        {"put key under box", "none"},
        {"give key to box", "give do=[key] iprep=to io=[box]"},
        {"unlock box with brass key", "unlock do=[box] iprep=with io=[brass key]"},
        {"unlock box", "unlock do=[box]"},
        {"use key on box", "use do=[key] iprep=on io=[box]"},
        {"fill glass from box", "fill do=[glass] iprep=from io=[box]"},
        {"pour glass in box", "pour do=[glass] iprep=in io=[box]"},
        {"talk to painting", "talk prep=to do=[painting]"},
        {"speak with painting", "talk prep=with do=[painting]"},
        {"dig with key", "dig prep=with do=[key]"},
        {"sit onto box", "sit prep=onto do=[box]"},
        {"search behind painting", "search prep=behind do=[painting]"},
        {"kill box with key", "hit do=[box] iprep=with io=[key]"},
        {"turn lamp on", "turn do=[lamp] iprep=on"},
        {"turn off lamp", "turn prep=off do=[lamp]"},
        // Helper words and numbers.
        {"turn dial left to 12", "turn do=[dial] iprep=to arg=12 param=left"},
        {"turn dial right to 007", "turn do=[dial] iprep=to arg=007 param=right"},
        {"turn dial left to twelve", "none"},
        {"turn dial left to -3", "none"},
        {"turn dial up to 12", "none"},
        {"enter 4711 on keypad", "enter prep=on do=[keypad] arg=4711"},
        {"enter keypad", "enter do=[keypad]"},
        {"enter code on keypad", "none"},
        // Help and its topics.
        {"help", "help"},
        {"help movement", "help topic=movement"},
        {"HELP Movement", "help topic=movement"},
        {"help xyzzy", "help topic=xyzzy"},
        {"help the movement", "help topic=movement"},
        {"help inventory", "help topic=inventory"},
        {"help me now", "none"},
        // Save and load names.
        {"save", "save"},
        {"save mygame", "save arg=mygame"},
        {"save MyGame", "save arg=mygame"},
        {"restore mygame", "load arg=mygame"},
        {"load game_1", "load arg=game_1"},
        {"save my game", "none"},
        {"save north", "none"},
        {"save key", "none"},
        {"save movement", "none"},
        // Directions.
        {"north", "north"},
        {"n", "north"},
        {"go north", "north"},
        {"walk ne", "northeast"},
        {"go", "go"},
        {"go key", "none"},
        {"go in", "in"},
        {"run up", "up"},
        {"go north now", "none"},
        {"in", "in"},
    };
    for (const LineCase& c : cases) {
        // The streamed text names the typed line, so a failing row can be told from the others.
        EXPECT_EQ(Describe(parser.Parse(context, c.line)), c.expected)
            << "typed: \"" << c.line << "\"";
    }
}

// The ids are compared with the process-wide tables that the fixture filled when it registered the
// built-in words.
TEST_F(ParseTest, CommandsCarryTheIdsOfTheBuiltInTables)
{
    const auto command = parser.Parse(context, "turn dial left to 12");
    ASSERT_TRUE(command);
    EXPECT_EQ(command->Verb, AllVerbs::Turn);
    EXPECT_EQ(command->VerbParameter, HelperWords::Left);
    EXPECT_EQ(command->IndirectPreposition, AllPrepositions::To);
    // Parts the rule does not have stay empty optionals. "to" follows the object here, so it lands
    // in IndirectPreposition and not in Preposition.
    EXPECT_FALSE(command->Preposition);
    EXPECT_FALSE(command->IndirectObject);

    // An alias (x) and a direction after go (go north) both yield the main verb's id, North rather
    // than Go.
    EXPECT_EQ(parser.Parse(context, "x lamp")->Verb, AllVerbs::Examine);
    EXPECT_EQ(parser.Parse(context, "go north")->Verb, AllVerbs::North);
    EXPECT_EQ(parser.Parse(context, "look at lamp")->Preposition, AllPrepositions::At);
}

// Gives one list of readings per remaining word, with determiners removed. So the six words of
// "the IN the up xyzzy xyzzy" give four lists. Readings come in registration order: "in" is a
// preposition before a verb, and "up" is a postfix before a verb.
TEST_F(ParseTest, TokenisingKeepsEveryReadingButDeterminers)
{
    const RecognizedWords words =
        EnglishCommandParser::ConvertInputToWords(context, "the IN the up xyzzy xyzzy");
    ASSERT_EQ(words.size(), 4u);
    ASSERT_EQ(words[0].size(), 2u);
    EXPECT_EQ(words[0][0].Type, WordType::Preposition);
    EXPECT_EQ(words[0][1].Type, WordType::Verb);
    ASSERT_EQ(words[1].size(), 2u);
    EXPECT_EQ(words[1][0].Type, WordType::VerbPostfix);
    EXPECT_EQ(words[1][1].Type, WordType::Verb);
    // A word outside the vocabulary is made afresh each time and never stored.
    ASSERT_EQ(words[2].size(), 1u);
    EXPECT_EQ(words[2][0].Type, WordType::Unknown);
    EXPECT_EQ(words[2][0].WordBaseForm, "xyzzy");
    // Each unknown word receives a new id, so the two identical unknown spellings still differ.
    EXPECT_NE(words[2][0].Id(), words[3][0].Id());
    // Parsing left the dictionary unchanged; the unknown spelling was not added.
    EXPECT_TRUE(dictionary().FindAll("xyzzy").empty());
}

// Every hostile line is also given to ParseObject, which must reject it as well. "save" plus a
// 10000-character word is still accepted, because the argument token takes any single unknown
// word, whatever its length. Trailing \r\n and \v are trimmed like spaces. An embedded NUL or \n
// stays inside a word, so "look\nat" is read as one unknown word.
TEST_F(ParseTest, HostileLinesAreNotUnderstoodAndNeverCrash)
{
    // Grows to 10000 characters (2500 copies of "key "), so the line holds about 2500 nouns in a
    // row, which form no description.
    std::string longNouns;
    while (longNouns.size() < 10000) longNouns += "key ";
    std::string longWord(10000, 'x');
    // "look at" is 7 characters and each " brass" adds 6. The loop stops after 1666 additions, at
    // 10003 characters, so the description holds 1666 adjectives and passes the check of more than
    // 1000.
    std::string longDescription = "look at";
    while (longDescription.size() < 10000) longDescription += " brass";
    longDescription += " key";

    const std::vector<LineCase> cases = {
        {"take " + longNouns, "none"},
        {longWord, "none"},
        {"save " + longWord, "save arg=" + longWord},
        {"take \xff\xfe key", "none"},
        {"\xc3", "none"},
        {std::string("look\0at key", 11), "none"},
        {"look\nat painting", "none"},
        {"look\x1b[2J", "none"},
        {"look\r\n", "look"},
        {"look\v", "look"},
    };
    for (const LineCase& c : cases) {
        EXPECT_EQ(Describe(parser.Parse(context, c.line)), c.expected)
            << "typed: \"" << c.line.substr(0, 40) << "\"";
        EXPECT_EQ(Describe(parser.ParseObject(context, c.line)), "none")
            << "answered: \"" << c.line.substr(0, 40) << "\"";
    }
    const auto described = parser.Parse(context, longDescription);
    ASSERT_TRUE(described);
    ASSERT_TRUE(described->DirectObject);
    EXPECT_EQ(described->DirectObject->Noun, Id("key", WordType::Noun));
    EXPECT_GT(described->DirectObject->Adjectives.size(), 1000u);
}

// ParseObject reads an answer that names one object and prints it as [adjectives noun], with "-"
// in place of a missing noun. A bare adjective such as "brass" is accepted. "glass" has both an
// adjective and a noun reading, so it fills both slots. A verb, a preposition or an unknown word
// makes the answer fail.
TEST_F(ParseTest, AnswersToWhichObjectWasMeant)
{
    const std::vector<LineCase> cases = {
        {"brass", "[brass -]"},
        {"the brass key", "[brass key]"},
        {"Old Red Box", "[old red box]"},
        {"key", "[key]"},
        {"glass", "[glass glass]"},
        {"brass glass", "[brass glass glass]"},
        {"glass key", "none"},
        {"key brass", "none"},
        {"key box", "none"},
        {"xyzzy", "none"},
        {"brass xyzzy", "none"},
        {"take key", "none"},
        {"in box", "none"},
        {"", "none"},
        {" \t ", "none"},
        {"the", "none"},
    };
    for (const LineCase& c : cases) {
        EXPECT_EQ(Describe(parser.ParseObject(context, c.line)), c.expected)
            << "answered: \"" << c.line << "\"";
    }
}

// Merge keeps this reference's noun and takes the answer's noun only when this one has none (key
// plus box stays key). Adjectives keep this reference's order, drop duplicates (red, red becomes
// red), and then add the answer's adjectives that are not already present (old, red plus brass,
// old gives old, red, brass).
TEST_F(ParseTest, MergeCompletesAReferenceWithTheAnswer)
{
    const int32_t key = Id("key", WordType::Noun);
    const int32_t box = Id("box", WordType::Noun);
    const int32_t brass = Id("brass", WordType::Adjective);
    const int32_t red = Id("red", WordType::Adjective);
    const int32_t old = Id("old", WordType::Adjective);
    struct MergeCase {
        ParsedObjectReference mine;
        ParsedObjectReference answer;
        ParsedObjectReference expected;
    };
    const std::vector<MergeCase> cases = {
        {{{}, key}, {{brass}, std::nullopt}, {{brass}, key}},
        {{{red}, key}, {{red, old}, box}, {{red, old}, key}},
        {{{brass}, std::nullopt}, {{}, box}, {{brass}, box}},
        {{{red, red}, std::nullopt}, {{}, std::nullopt}, {{red}, std::nullopt}},
        {{{old, red}, key}, {{brass, old}, std::nullopt}, {{old, red, brass}, key}},
    };
    // Each case is taken by value because Merge changes the reference and the table is const.
    for (MergeCase c : cases) {
        // The inputs are described before Merge changes them, so a failure shows what was merged.
        const std::string before = Describe(c.mine) + " + " + Describe(c.answer);
        c.mine.Merge(c.answer);
        EXPECT_EQ(Describe(c.mine), Describe(c.expected)) << before;
    }
}

}  // namespace
}  // namespace FablewrightEngine::Testing
