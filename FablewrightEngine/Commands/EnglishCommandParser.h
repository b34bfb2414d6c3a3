// The parser of English command lines and of answers naming an object.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "FablewrightEngine/Commands/EnglishGrammarRule.h"
#include "FablewrightEngine/Commands/EnglishGrammarRules.h"
#include "FablewrightEngine/Commands/EnglishGrammarTokenType.h"
#include "FablewrightEngine/Commands/ICommandParser.h"
#include "FablewrightEngine/Commands/Word.h"
#include "FablewrightEngine/Commands/WordReadings.h"

namespace FablewrightEngine {

class EnglishCommandParser : public ICommandParser {
public:
    EnglishCommandParser() = default;

    // Fills the context's dictionary with the built-in words and this parser's grammar with the
    // built-in rules; the order fixes the word ids. Running it twice would register every
    // built-in word again under new ids.
    void Initialize(GameContext& context) override;
    std::optional<ParsedCommand> Parse(GameContext& context, std::string_view input) override;
    std::optional<ParsedObjectReference> ParseObject(GameContext& context,
                                                     std::string_view input) override;

    // Lower-cased, split at blanks and tabs, each piece with its readings; determiners dropped.
    // A piece outside the vocabulary gets one fresh Unknown word that is not stored.
    static RecognizedWords ConvertInputToWords(GameContext& context, std::string_view input);
    std::optional<ParsedCommand> ReturnSingleVerbSentence(const Word& theverb) const;
    ParsedCommand ReturnHelpSentence(const Word& theverb, const Word& word) const;
    static ParsedCommand ParseMatchedWords(const std::vector<Word>& matchedWords);

    void AddGrammarRule(int32_t verb, const std::vector<EnglishGrammarTokenType>& tokenTypes);
    EnglishGrammarRule& AddCustomGrammarRule(int32_t verb);

    const EnglishGrammarRules& Grammar() const noexcept { return grammar; }

private:
    EnglishGrammarRules grammar;
};

}  // namespace FablewrightEngine
