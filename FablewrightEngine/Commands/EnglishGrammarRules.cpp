// Storing grammar rules, and choosing the one rule and the readings that fit a typed line.
#include "FablewrightEngine/Commands/EnglishGrammarRules.h"

#include <algorithm>
#include <string>

#include "FablewrightEngine/Utils/Errors.h"

namespace FablewrightEngine {

namespace {

// Only ASCII digits count: "007" passes, while "-5", "3.5" and the empty string fail.
bool IsDigitsOnly(const std::string& spelling)
{
    return !spelling.empty() && std::all_of(spelling.begin(), spelling.end(),
                                            [](char c) { return c >= '0' && c <= '9'; });
}

// Checks only whether some reading has the token's kind; ApplyRule later chooses which reading is
// used.
bool TypeTestPasses(EnglishGrammarTokenType type, const WordReadings& readings)
{
    switch (type) {
        case EnglishGrammarTokenType::Object:
            return HasObjectReading(readings);
        case EnglishGrammarTokenType::Verb:
            return HasReading(readings, WordType::Verb);
        case EnglishGrammarTokenType::Preposition:
            return HasReading(readings, WordType::Preposition);
        case EnglishGrammarTokenType::Helper:
            return HasReading(readings, WordType::HelperWord);
        case EnglishGrammarTokenType::VerbPostfix:
            return HasReading(readings, WordType::VerbPostfix);
        case EnglishGrammarTokenType::HelpTopic:
            return HasReading(readings, WordType::HelpTopic);
        // A number must be a word outside the dictionary, since only such pieces get an Unknown
        // reading.
        case EnglishGrammarTokenType::AnyNumber:
            return std::any_of(readings.begin(), readings.end(), [](const Word& reading) {
                return reading.Type == WordType::Unknown && IsDigitsOnly(reading.WordBaseForm);
            });
        case EnglishGrammarTokenType::AnyWord:
            return true;
    }
    // Reached only by a value outside the listed token types.
    return false;
}

// Compares the id of every reading, not only readings of the token's type, against the allowed
// ids.
bool RestrictionPasses(const EnglishGrammarToken& token, const WordReadings& readings)
{
    if (!token.Restrictions || token.Restrictions->empty()) {
        return true;
    }
    const std::vector<int32_t>& allowed = *token.Restrictions;
    return std::any_of(readings.begin(), readings.end(), [&](const Word& reading) {
        return std::find(allowed.begin(), allowed.end(), reading.Id()) != allowed.end();
    });
}

bool RulePassesAt(const EnglishGrammarRule& rule, std::size_t tokenIndex,
                  const WordReadings& readings)
{
    // When the input is longer than the rule, the test ends here and the rule is dropped.
    if (tokenIndex >= rule.Tokens().size()) {
        return false;
    }
    const EnglishGrammarToken& token = rule.Tokens()[tokenIndex];
    return TypeTestPasses(token.Type, readings) && RestrictionPasses(token, readings);
}

bool HasObjectTokenAt(const EnglishGrammarRule& rule, std::size_t tokenIndex)
{
    return tokenIndex < rule.Tokens().size() &&
           rule.Tokens()[tokenIndex].Type == EnglishGrammarTokenType::Object;
}

}  // namespace

EnglishGrammarRule& EnglishGrammarRules::AddRuleForVerb(int32_t verb)
{
    // Creates the verb's list on first use; the reference returned points into that list.
    return rules[verb].emplace_back();
}

EnglishGrammarRule& EnglishGrammarRules::AddRule(
    int32_t verb, const std::vector<EnglishGrammarTokenType>& tokenTypes)
{
    EnglishGrammarRule& rule = AddRuleForVerb(verb);
    for (EnglishGrammarTokenType type : tokenTypes) {
        rule.AddToken(type);
    }
    return rule;
}

// A verb with no list counts as having the empty rule, which lets rule-less verbs such as quit
// stand alone.
bool EnglishGrammarRules::HasEmptyRule(const Word& theverb) const
{
    const RuleList* list = RulesFor(theverb.Id());
    if (list == nullptr) {
        return true;
    }
    return std::any_of(list->begin(), list->end(),
                       [](const EnglishGrammarRule& rule) { return rule.Tokens().empty(); });
}

const EnglishGrammarRules::RuleList* EnglishGrammarRules::RulesFor(int32_t verb) const
{
    const auto entry = rules.find(verb);
    return entry == rules.end() ? nullptr : &entry->second;
}

WordType EnglishGrammarRules::TokenTypeToWordType(EnglishGrammarTokenType tokenType)
{
    switch (tokenType) {
        case EnglishGrammarTokenType::Verb:
            return WordType::Verb;
        case EnglishGrammarTokenType::Preposition:
            return WordType::Preposition;
        case EnglishGrammarTokenType::Helper:
            return WordType::HelperWord;
        case EnglishGrammarTokenType::VerbPostfix:
            return WordType::VerbPostfix;
        case EnglishGrammarTokenType::HelpTopic:
            return WordType::HelpTopic;
        case EnglishGrammarTokenType::AnyNumber:
        case EnglishGrammarTokenType::AnyWord:
            return WordType::Unknown;
        case EnglishGrammarTokenType::Object:
            break;
    }
    // An object token spans adjectives and a noun, so it has no single word type; ApplyRule
    // handles object tokens before calling this.
    throw InvalidOperationError("The grammar token type " +
                                std::to_string(static_cast<int32_t>(tokenType)) +
                                " does not select a single word type.");
}

// Narrows the verb's rules word by word while tracking which token index each word is tested
// against. In "use lamp", lamp passes Object at index 0 in both Use rules, the index moves to 1,
// and only the one-token rule has that length.
const EnglishGrammarRule* EnglishGrammarRules::FindMatchingRule(const Word& theverb,
                                                                const RecognizedWords& input) const
{
    const RuleList* list = RulesFor(theverb.Id());
    if (list == nullptr) {
        return nullptr;
    }
    std::vector<const EnglishGrammarRule*> candidates;
    for (const EnglishGrammarRule& rule : *list) {
        candidates.push_back(&rule);
    }

    // Word 0 is the verb itself.
    std::size_t nextWord = 1;
    std::size_t nextToken = 0;
    while (nextWord < input.size()) {
        // Every candidate is tested before any is dropped, so they all see the same token index.
        std::erase_if(candidates, [&](const EnglishGrammarRule* rule) {
            return !RulePassesAt(*rule, nextToken, input[nextWord]);
        });
        if (candidates.empty()) {
            return nullptr;
        }
        ++nextWord;

        // An object description goes on as long as the words can be nouns or adjectives.
        const bool descriptionGoesOn =
            nextWord < input.size() && HasObjectReading(input[nextWord]) &&
            std::any_of(candidates.begin(), candidates.end(), [&](const EnglishGrammarRule* rule) {
                return HasObjectTokenAt(*rule, nextToken);
            });
        // Rules with a non-object token at this index also keep the index unchanged, so they face
        // the next word at the same position.
        if (!descriptionGoesOn) {
            ++nextToken;
        }
    }

    // The final index is the number of tokens used, and only rules of exactly that length fit.
    std::erase_if(candidates, [&](const EnglishGrammarRule* rule) {
        return rule->Tokens().size() != nextToken;
    });
    // No fitting rule and several fitting rules both fail, so two identical rules for a verb make
    // that form unparseable.
    return candidates.size() == 1 ? candidates.front() : nullptr;
}

// Walks the words again with the chosen rule and picks one reading for each; the result starts
// with the verb and has one entry per input word.
std::optional<std::vector<Word>> EnglishGrammarRules::ApplyRule(const EnglishGrammarRule& rule,
                                                                const Word& theverb,
                                                                const RecognizedWords& words) const
{
    const std::vector<EnglishGrammarToken>& tokens = rule.Tokens();
    std::vector<Word> chosen;
    chosen.reserve(words.size());
    chosen.push_back(theverb);

    std::size_t tokenIndex = 0;
    bool descriptionOpen = false;
    bool nounFound = false;
    for (std::size_t position = 1; position < words.size(); ++position) {
        const WordReadings& readings = words[position];
        // Entering an object token opens a description and forgets any earlier noun.
        if (!descriptionOpen && HasObjectTokenAt(rule, tokenIndex)) {
            descriptionOpen = true;
            nounFound = false;
        }
        // A word with no object reading ends the description, which must have a noun by then; the
        // token index moves on and the word is matched against the next token below.
        if (descriptionOpen && !HasObjectReading(readings)) {
            if (!nounFound) {
                return std::nullopt;
            }
            ++tokenIndex;
            descriptionOpen = false;
        }

        if (descriptionOpen) {
            const Word* adjective = SingleReading(readings, WordType::Adjective);
            const bool moreDescriptionFollows =
                position + 1 < words.size() && HasObjectReading(words[position + 1]);
            // An adjective is taken only while more describing words follow: in "red ball", red is
            // the adjective and ball the noun.
            if (adjective != nullptr && moreDescriptionFollows) {
                chosen.push_back(*adjective);
                continue;
            }
            // A word without an adjective reading, or the description's last word, is its noun.
            const Word* noun = SingleReading(readings, WordType::Noun);
            // After the noun, a word with no adjective reading would be a second noun, so "lamp
            // key" fails when neither word has an adjective reading.
            if (noun == nullptr || (adjective == nullptr && nounFound)) {
                return std::nullopt;
            }
            chosen.push_back(*noun);
            nounFound = true;
            continue;
        }

        // More words than tokens means the line fails.
        if (tokenIndex >= tokens.size()) {
            return std::nullopt;
        }
        // AnyNumber and AnyWord take the Unknown reading.
        const Word* reading = SingleReading(readings, TokenTypeToWordType(tokens[tokenIndex].Type));
        if (reading == nullptr) {
            return std::nullopt;
        }
        chosen.push_back(*reading);
        ++tokenIndex;
    }
    return chosen;
}

}  // namespace FablewrightEngine
