// The vocabulary: every word the parser understands, with registration and lookup.
#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "FablewrightEngine/Commands/Word.h"

namespace FablewrightEngine {

class GameDictionary {
public:
    // Names no word; a parsed command with this verb was not understood.
    static constexpr int32_t InvalidWord = 0;

    // Entries in registration order; only ever appended, so references stay valid.
    const std::deque<Word>& Words() const noexcept { return words; }

    int32_t RegisterVerb(const std::string& verb);
    // The postfix takes the id after the verb's; the verb's id is returned.
    int32_t RegisterVerbWithPostfix(const std::string& verb, const std::string& postfix);
    // Another spelling of the verb whose id is aliasFor; returns that shared id.
    int32_t RegisterVerbAlias(const std::string& verb, int32_t aliasFor);
    int32_t AddPreposition(const std::string& preposition);
    int32_t AddDeterminer(const std::string& determiner);

    // These four keep one entry per spelling: a known spelling returns its existing id.
    int32_t AddNoun(const std::string& noun);
    int32_t AddAdjective(const std::string& adjective);
    int32_t AddHelper(const std::string& helper);
    int32_t AddHelpTopic(const std::string& topic);

    // The ids of an object's words, in the given order, registering the new ones.
    std::vector<int32_t> AddNouns(std::span<const std::string> nouns);
    std::vector<int32_t> AddAdjectives(std::span<const std::string> adjectives);

    // Every entry spelled exactly so (case-sensitive), in registration order.
    std::vector<Word> FindAll(std::string_view spelling) const;
    // The first entry of this spelling and type, or nullptr.
    const Word* Find(std::string_view spelling, WordType type) const;
    // The entry with this id that is not an alias, or nullptr.
    const Word* GetOriginalWord(int32_t id) const;

    // Tests only: word ids start at 1 again and the built-in id tables are back to 0, so a
    // fresh dictionary is filled exactly as at the start of a run.
    static void ResetProcessWideStateForTests() noexcept;

private:
    int32_t Append(Word word);
    int32_t AddUnique(const std::string& spelling, WordType type);

    std::deque<Word> words;
    // Spelling to positions in words, in registration order.
    std::unordered_map<std::string, std::vector<std::size_t>> bySpelling;
};

}  // namespace FablewrightEngine
