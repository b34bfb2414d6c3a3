// A fresh vocabulary with the built-in words, two help topics and a few object words, and a way
// to show parsed commands as spellings so that tests compare readable texts.
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "FablewrightEngine/Commands/EnglishCommandParser.h"
#include "FablewrightEngine/Commands/GameDictionary.h"
#include "FablewrightEngine/Commands/ParsedCommand.h"
#include "FablewrightEngine/Commands/ParsedObjectReference.h"
#include "FablewrightEngine/GameContext.h"
#include "tests/FablewrightEngine/Fixtures/FixtureGame.h"

namespace FablewrightEngine::Testing {

// The object words are chosen so that "glass" is both a noun and an adjective, letting tests see
// one spelling under two word types.
class VocabularyTest : public ::testing::Test {
protected:
    // The topics are set and the game is attached to the context before the parser is initialized,
    // so initialization can see them; object words are added afterwards to the dictionary the
    // context holds.
    void SetUp() override
    {
        context.ResetForTests();
        game.Topics.Set("movement", "How to move.");
        game.Topics.Set("inventory", "What you carry.");
        context.Game = &game;
        parser.Initialize(context);
        for (const char* noun :
             {"key", "box", "coat", "painting", "lamp", "dial", "keypad", "glass"}) {
            dictionary().AddNoun(noun);
        }
        for (const char* adjective : {"brass", "red", "old", "glass"}) {
            dictionary().AddAdjective(adjective);
        }
    }
    // Resetting again keeps the shared context from pointing at this fixture's game, which is
    // destroyed with the fixture.
    void TearDown() override { context.ResetForTests(); }

    // Dereferences without a check; the test reset leaves a dictionary in place.
    GameDictionary& dictionary() { return *context.Dictionary; }

    // A failed lookup records a test failure naming the spelling and returns -1, so the test can
    // go on and fail on the comparison.
    int32_t Id(const std::string& spelling, WordType type)
    {
        const Word* word = dictionary().Find(spelling, type);
        EXPECT_NE(word, nullptr) << spelling;
        return word == nullptr ? -1 : word->Id();
    }

    // The word's own spelling; for a verb that is its main spelling, not the alias typed.
    std::string Spelling(int32_t id)
    {
        const Word* word = dictionary().GetOriginalWord(id);
        // Ids the dictionary does not know print as "#" and the number, so 42 becomes "#42".
        return word == nullptr ? fmt::format("#{}", id) : word->WordBaseForm;
    }

    // Each adjective is followed by a space and a missing noun prints as "-": brass and old with
    // key give "[brass old key]", no words at all give "[-]".
    std::string Describe(const ParsedObjectReference& object)
    {
        std::string text = "[";
        for (int32_t adjective : object.Adjectives) {
            text += Spelling(adjective) + " ";
        }
        text += object.Noun ? Spelling(*object.Noun) : "-";
        return text + "]";
    }

    // "verb prep=.. do=[adjectives noun] iprep=.. io=[..] topic=.. arg=.. param=..", or "none".
    std::string Describe(const std::optional<ParsedCommand>& command)
    {
        if (!command) {
            return "none";
        }
        std::string text = Spelling(command->Verb);
        if (command->Preposition) text += " prep=" + Spelling(*command->Preposition);
        if (command->DirectObject) text += " do=" + Describe(*command->DirectObject);
        if (command->IndirectPreposition)
            text += " iprep=" + Spelling(*command->IndirectPreposition);
        if (command->IndirectObject) text += " io=" + Describe(*command->IndirectObject);
        if (command->HelpTopic) text += " topic=" + *command->HelpTopic;
        if (command->Arg) text += " arg=" + *command->Arg;
        // A VerbParameter of 0 counts as none and is left out of the text.
        if (command->VerbParameter != 0) text += " param=" + Spelling(command->VerbParameter);
        return text;
    }

    std::string Describe(const std::optional<ParsedObjectReference>& object)
    {
        return object ? Describe(*object) : "none";
    }

    // Every fixture gets the same singleton, which is why SetUp and TearDown both reset it.
    GameContext& context = GameContext::Instance();
    FixtureGame game;
    EnglishCommandParser parser;
};

}  // namespace FablewrightEngine::Testing
