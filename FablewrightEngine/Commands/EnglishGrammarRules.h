// The grammar rules of every verb, and the matching of typed words against them.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <unordered_map>
#include <vector>

#include "FablewrightEngine/Commands/EnglishGrammarRule.h"
#include "FablewrightEngine/Commands/EnglishGrammarTokenType.h"
#include "FablewrightEngine/Commands/Word.h"
#include "FablewrightEngine/Commands/WordReadings.h"
#include "FablewrightEngine/Commands/WordType.h"

namespace FablewrightEngine {

class EnglishGrammarRules {
public:
    // Rules live in a deque so that a rule returned here stays valid as more are added.
    using RuleList = std::deque<EnglishGrammarRule>;

    // Appends a new empty rule to the verb's list (made if missing) and returns it.
    EnglishGrammarRule& AddRuleForVerb(int32_t verb);
    // A new rule of unrestricted tokens of the given types; no types give the empty rule.
    EnglishGrammarRule& AddRule(int32_t verb,
                                const std::vector<EnglishGrammarTokenType>& tokenTypes);

    // True when the verb has no rules at all or one of its rules is empty.
    bool HasEmptyRule(const Word& theverb) const;

    // The verb's rules in the order they were added, or nullptr when it has none.
    const RuleList* RulesFor(int32_t verb) const;

    // The reading a token selects once a rule has matched; object words are chosen by the
    // object-description rules instead, so Object raises an error.
    static WordType TokenTypeToWordType(EnglishGrammarTokenType tokenType);

    // The one rule of the verb that uses up exactly the typed words, or nullptr (also on a tie).
    const EnglishGrammarRule* FindMatchingRule(const Word& theverb,
                                               const RecognizedWords& input) const;

    // One chosen reading per position as the rule directs (position 0 is the verb), or none.
    std::optional<std::vector<Word>> ApplyRule(const EnglishGrammarRule& rule, const Word& theverb,
                                               const RecognizedWords& words) const;

private:
    std::unordered_map<int32_t, RuleList> rules;
};

}  // namespace FablewrightEngine
