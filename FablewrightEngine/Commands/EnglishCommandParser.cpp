// Turning a typed line into a parsed command, and an answer into an object reference.
#include "FablewrightEngine/Commands/EnglishCommandParser.h"

#include <string>
#include <utility>

#include "FablewrightEngine/Commands/AllVerbs.h"
#include "FablewrightEngine/Commands/GameDictionary.h"
#include "FablewrightEngine/GameContext.h"
#include "FablewrightEngine/Utils/Errors.h"
#include "FablewrightEngine/Utils/StringExtensions.h"

namespace FablewrightEngine {

RecognizedWords EnglishCommandParser::ConvertInputToWords(GameContext& context,
                                                          std::string_view input)
{
    const GameDictionary& dictionary = *context.Dictionary;
    // The line is trimmed and lower-cased once, so dictionary lookups see lower-case pieces.
    const std::string line = StringExtensions::ToLower(StringExtensions::Trim(input));

    RecognizedWords recognized;
    std::size_t start = 0;
    // The <= lets the last piece, which has no blank after it, be read; after it, start passes the
    // size and the loop ends.
    while (start <= line.size()) {
        std::size_t end = line.find_first_of(" \t", start);
        if (end == std::string::npos) {
            end = line.size();
        }
        // Runs of blanks give empty pieces, which are skipped here, so "take  lamp" yields two
        // pieces.
        if (end > start) {
            const std::string piece = line.substr(start, end - start);
            // A piece may have several readings, such as "up" as a verb and as a verb postfix.
            WordReadings readings = dictionary.FindAll(piece);
            if (readings.empty()) {
                readings.emplace_back(piece, WordType::Unknown);
            }
            // A piece that is only a determiner is left with no readings and is dropped entirely.
            std::erase_if(readings,
                          [](const Word& reading) { return reading.Type == WordType::Determiner; });
            if (!readings.empty()) {
                recognized.push_back(std::move(readings));
            }
        }
        start = end + 1;
    }
    return recognized;
}

std::optional<ParsedCommand> EnglishCommandParser::Parse(GameContext& context,
                                                         std::string_view input)
{
    if (StringExtensions::IsNullOrWhiteSpace(input)) {
        return std::nullopt;
    }
    const RecognizedWords words = ConvertInputToWords(context, input);
    if (words.empty()) {
        return std::nullopt;
    }
    // The first word needs a verb reading; otherwise the line is not a command.
    const Word* theverb = SingleReading(words.front(), WordType::Verb);
    if (theverb == nullptr) {
        return std::nullopt;
    }
    if (words.size() == 1) {
        return ReturnSingleVerbSentence(*theverb);
    }
    // The shortcut takes the second word's first reading as the topic, registered or not: "help
    // xyzzy" gives the topic "xyzzy".
    if (words.size() == 2 && theverb->Id() == AllVerbs::Help) {
        return ReturnHelpSentence(*theverb, words[1].front());
    }
    // FindMatchingRule chooses the rule, then ApplyRule chooses one reading per word; either can
    // fail, and Parse then returns nothing without saying which.
    const EnglishGrammarRule* rule = grammar.FindMatchingRule(*theverb, words);
    if (rule == nullptr) {
        return std::nullopt;
    }
    const std::optional<std::vector<Word>> matched = grammar.ApplyRule(*rule, *theverb, words);
    if (!matched) {
        return std::nullopt;
    }
    return ParseMatchedWords(*matched);
}

std::optional<ParsedCommand> EnglishCommandParser::ReturnSingleVerbSentence(
    const Word& theverb) const
{
    // This is also true for a verb with no rules at all.
    if (!grammar.HasEmptyRule(theverb)) {
        return std::nullopt;
    }
    ParsedCommand command;
    command.Verb = theverb.Id();
    return command;
}

ParsedCommand EnglishCommandParser::ReturnHelpSentence(const Word& theverb, const Word& word) const
{
    ParsedCommand command;
    command.Verb = theverb.Id();
    command.HelpTopic = word.WordBaseForm;
    return command;
}

// The first noun closes the direct object. In "put red ball in blue box", red and ball fill
// DirectObject, In becomes IndirectPreposition, and blue and box fill IndirectObject.
ParsedCommand EnglishCommandParser::ParseMatchedWords(const std::vector<Word>& matchedWords)
{
    ParsedCommand command;
    bool afterFirstNoun = false;
    for (const Word& word : matchedWords) {
        switch (word.Type) {
            case WordType::Verb:
                command.Verb = word.Id();
                break;
            case WordType::Noun:
                if (afterFirstNoun) {
                    if (!command.IndirectObject) {
                        command.IndirectObject.emplace();
                    }
                    // Each further noun replaces the indirect noun.
                    command.IndirectObject->Noun = word.Id();
                } else {
                    if (!command.DirectObject) {
                        command.DirectObject.emplace();
                    }
                    command.DirectObject->Noun = word.Id();
                    afterFirstNoun = true;
                }
                break;
            case WordType::Adjective: {
                std::optional<ParsedObjectReference>& object =
                    afterFirstNoun ? command.IndirectObject : command.DirectObject;
                if (!object) {
                    object.emplace();
                }
                object->Adjectives.push_back(word.Id());
                break;
            }
            case WordType::Preposition:
                (afterFirstNoun ? command.IndirectPreposition : command.Preposition) = word.Id();
                break;
            case WordType::HelperWord:
                command.VerbParameter = word.Id();
                break;
            case WordType::Unknown:
                // Out-of-vocabulary words, which come from AnyWord or AnyNumber tokens, set the
                // argument; the last one wins.
                command.Arg = word.WordBaseForm;
                break;
            // The postfix adds nothing beyond the verb id it was registered with.
            case WordType::VerbPostfix:
                break;
            case WordType::Determiner:
            case WordType::HelpTopic:
            default:
                // Determiner readings never survive ConvertInputToWords, so this is reached only
                // by a HelpTopic reading or a type outside this list.
                throw InvalidOperationError(
                    "A matched word of type " + std::to_string(static_cast<int32_t>(word.Type)) +
                    " (\"" + word.WordBaseForm + "\") cannot be part of a command.");
        }
    }
    return command;
}

std::optional<ParsedObjectReference> EnglishCommandParser::ParseObject(GameContext& context,
                                                                       std::string_view input)
{
    if (StringExtensions::IsNullOrWhiteSpace(input)) {
        return std::nullopt;
    }
    const RecognizedWords words = ConvertInputToWords(context, input);
    if (words.empty()) {
        return std::nullopt;
    }
    // An answer may hold only words that could describe an object.
    for (const WordReadings& readings : words) {
        if (!HasObjectReading(readings)) {
            return std::nullopt;
        }
    }
    ParsedObjectReference reference;
    for (std::size_t position = 0; position < words.size(); ++position) {
        const Word* noun = SingleReading(words[position], WordType::Noun);
        if (noun != nullptr) {
            // A noun reading before the last word turns the answer down, because the noun must end
            // the description.
            if (position + 1 < words.size()) {
                return std::nullopt;
            }
            reference.Noun = noun->Id();
        }
        // Checked even after a noun, so a last word with both readings adds an adjective too; with
        // no noun at all, Noun keeps its default and only adjectives are returned.
        if (const Word* adjective = SingleReading(words[position], WordType::Adjective)) {
            reference.Adjectives.push_back(adjective->Id());
        }
    }
    return reference;
}

void EnglishCommandParser::AddGrammarRule(int32_t verb,
                                          const std::vector<EnglishGrammarTokenType>& tokenTypes)
{
    grammar.AddRule(verb, tokenTypes);
}

// The returned rule lives in the grammar, so chained AddToken calls build it in place.
EnglishGrammarRule& EnglishCommandParser::AddCustomGrammarRule(int32_t verb)
{
    return grammar.AddRuleForVerb(verb);
}

}  // namespace FablewrightEngine
