// Registration and lookup of vocabulary entries.
#include "FablewrightEngine/Commands/GameDictionary.h"

#include <utility>

#include "FablewrightEngine/Commands/AllPrepositions.h"
#include "FablewrightEngine/Commands/AllVerbs.h"
#include "FablewrightEngine/Commands/HelperWords.h"
#include "FablewrightEngine/Utils/Errors.h"

namespace FablewrightEngine {

// Keeps every entry, even a repeated spelling and type; Find then returns the first of them. The
// index recorded is words.size() taken before the push, which is the slot the word lands in, and
// appending to the deque leaves earlier entries where they are.
int32_t GameDictionary::Append(Word word)
{
    const int32_t id = word.Id();
    bySpelling[word.WordBaseForm].push_back(words.size());
    words.push_back(std::move(word));
    return id;
}

// Entries are told apart by spelling and type together: "lamp" added as a noun twice gives one id,
// while "lamp" as a noun and as an adjective gives two entries under one spelling. operator[]
// makes an empty list for a new spelling, and the reference stays usable because only words grows
// below.
int32_t GameDictionary::AddUnique(const std::string& spelling, WordType type)
{
    // One lookup of the spelling serves both the search and the registration.
    std::vector<std::size_t>& positions = bySpelling[spelling];
    for (std::size_t index : positions) {
        if (words[index].Type == type) return words[index].Id();
    }
    // The Word is built only after the search fails, so a known spelling takes no id from the
    // counter.
    Word word(spelling, type);
    const int32_t id = word.Id();
    positions.push_back(words.size());
    words.push_back(std::move(word));
    return id;
}

int32_t GameDictionary::RegisterVerb(const std::string& verb)
{
    return Append(Word(verb, WordType::Verb));
}

int32_t GameDictionary::RegisterVerbWithPostfix(const std::string& verb, const std::string& postfix)
{
    // Both words are built before either is appended, in this order, so if the counter stands at 7
    // the verb gets 7 and the postfix 8.
    Word verbWord(verb, WordType::Verb);
    Word postfixWord(postfix, WordType::VerbPostfix);
    const int32_t id = Append(std::move(verbWord));
    Append(std::move(postfixWord));
    return id;
}

int32_t GameDictionary::RegisterVerbAlias(const std::string& verb, int32_t aliasFor)
{
    const Word* original = GetOriginalWord(aliasFor);
    if (original == nullptr) {
        throw KeyNotFoundError("Cannot register the alias \"" + verb + "\": no word has the id " +
                               std::to_string(aliasFor) + ".");
    }
    // The copy keeps the original's id and is marked IsCopy, which GetOriginalWord skips, so the
    // id still resolves to the original entry.
    Word alias = Word::AliasOf(*original);
    alias.WordBaseForm = verb;
    alias.Type = WordType::Verb;
    return Append(std::move(alias));
}

int32_t GameDictionary::AddPreposition(const std::string& preposition)
{
    return Append(Word(preposition, WordType::Preposition));
}

int32_t GameDictionary::AddDeterminer(const std::string& determiner)
{
    return Append(Word(determiner, WordType::Determiner));
}

int32_t GameDictionary::AddNoun(const std::string& noun) { return AddUnique(noun, WordType::Noun); }

int32_t GameDictionary::AddAdjective(const std::string& adjective)
{
    return AddUnique(adjective, WordType::Adjective);
}

int32_t GameDictionary::AddHelper(const std::string& helper)
{
    return AddUnique(helper, WordType::HelperWord);
}

int32_t GameDictionary::AddHelpTopic(const std::string& topic)
{
    return AddUnique(topic, WordType::HelpTopic);
}

// A spelling repeated in the input yields its one id at each of its positions.
std::vector<int32_t> GameDictionary::AddNouns(std::span<const std::string> nouns)
{
    std::vector<int32_t> ids;
    ids.reserve(nouns.size());
    for (const std::string& noun : nouns) {
        ids.push_back(AddNoun(noun));
    }
    return ids;
}

std::vector<int32_t> GameDictionary::AddAdjectives(std::span<const std::string> adjectives)
{
    std::vector<int32_t> ids;
    ids.reserve(adjectives.size());
    for (const std::string& adjective : adjectives) {
        ids.push_back(AddAdjective(adjective));
    }
    return ids;
}

// Returns copies of the entries; an unknown spelling gives an empty list.
std::vector<Word> GameDictionary::FindAll(std::string_view spelling) const
{
    std::vector<Word> found;
    const auto entry = bySpelling.find(std::string(spelling));
    if (entry != bySpelling.end()) {
        found.reserve(entry->second.size());
        for (std::size_t index : entry->second) {
            found.push_back(words[index]);
        }
    }
    return found;
}

const Word* GameDictionary::Find(std::string_view spelling, WordType type) const
{
    const auto entry = bySpelling.find(std::string(spelling));
    if (entry == bySpelling.end()) {
        return nullptr;
    }
    for (std::size_t index : entry->second) {
        if (words[index].Type == type) {
            return &words[index];
        }
    }
    return nullptr;
}

// A linear scan over all entries. Aliases are skipped because they share their original's id, and
// a second non-alias with the id raises an error rather than picking one.
const Word* GameDictionary::GetOriginalWord(int32_t id) const
{
    const Word* original = nullptr;
    for (const Word& word : words) {
        if (word.Id() != id || word.IsCopy) {
            continue;
        }
        if (original != nullptr) {
            throw InvalidOperationError("More than one word has the id " + std::to_string(id) +
                                        ".");
        }
        original = &word;
    }
    return original;
}

// Resets only process-wide counters and tables; entries already held by a dictionary keep their
// ids.
void GameDictionary::ResetProcessWideStateForTests() noexcept
{
    Word::ResetIdCounterForTests();
    AllVerbs::Reset();
    AllPrepositions::Reset();
    HelperWords::Reset();
}

}  // namespace FablewrightEngine
