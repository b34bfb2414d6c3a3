// The authoring operations that create objects of the engine's own classes, make their ids
// unique and split words texts.
#include "FablewrightEngine/FluentGameDSL/DSL.h"

#include <algorithm>

#include "FablewrightEngine/Utils/StringExtensions.h"

namespace FablewrightEngine {

namespace {

// The words of one part of a words text; only the space character separates them.
std::vector<std::string> SplitWords(std::string_view part)
{
    std::vector<std::string> words;
    // Reserves one slot more than the number of spaces, which is the most words the part can hold:
    // "big  red" has two spaces, so three slots are reserved, and it yields two words.
    words.reserve(static_cast<std::size_t>(std::count(part.begin(), part.end(), ' ')) + 1);
    std::size_t start = 0;
    while (start < part.size()) {
        std::size_t end = part.find(' ', start);
        if (end == std::string_view::npos) end = part.size();
        // Skips the empty pieces left by leading, trailing or doubled spaces.
        if (end > start) words.emplace_back(part.substr(start, end - start));
        // After the last piece, start passes the end, and the loop stops.
        start = end + 1;
    }
    return words;
}

}  // namespace

// Each try appends the next number to the original candidate, so the numbers never pile up: with
// "lamp" and "lamp2" taken, the result is "lamp3". The id is free only among the objects
// registered when the call is made.
std::string DSL::CreateUniqueInternalId(const GameState& state,
                                        const std::string& internalIdCandidate)
{
    std::string id = internalIdCandidate;
    for (int suffix = 2; state.AllGameObjects().Contains(id); ++suffix) {
        id = internalIdCandidate + std::to_string(suffix);
    }
    return id;
}

DSL::ParsedWords DSL::ParseNounsAndAdjectives(std::string_view words)
{
    ParsedWords parsed;
    // A blank or whitespace-only text gives two empty lists and no error.
    if (StringExtensions::IsNullOrWhiteSpace(words)) return parsed;
    // Only the first two non-empty parts between commas count. A comma and a space are ASCII,
    // so no longer UTF-8 sequence holds one and the text is cut byte by byte.
    std::string_view parts[2];
    std::size_t count = 0;
    // Pieces keep their spaces, and SplitWords drops them later. For "red, lamp" the pieces are
    // "red" and " lamp". After the last piece, start is one past the end and the loop ends.
    for (std::size_t start = 0; start <= words.size() && count < 2;) {
        std::size_t end = words.find(',', start);
        if (end == std::string_view::npos) end = words.size();
        // Empty pieces between adjacent commas are skipped, so ",,red,lamp" still gives "red" and
        // "lamp". A piece of spaces only does count, so "red, ,lamp" ends with no nouns.
        if (end > start) parts[count++] = words.substr(start, end - start);
        start = end + 1;
    }
    // The text is not blank here, so no piece counts only when every character is a comma.
    if (count == 0) {
        throw InvalidOperationError("The words text \"" + std::string(words) +
                                    "\" holds commas and no words.");
    }
    // A third part and any after it are ignored: "old, brass, lamp" gives the adjective "old" and
    // the noun "brass".
    if (count == 1) {
        parsed.Nouns = SplitWords(parts[0]);
    } else {
        parsed.Adjectives = SplitWords(parts[0]);
        parsed.Nouns = SplitWords(parts[1]);
    }
    return parsed;
}

Item* DSL::CreateItem(GameState& state, const std::string& sdesc, const std::string& ldesc,
                      const std::string& words)
{
    // The short description becomes the id as it stands, spaces included, with a number added only
    // if that id is taken.
    return CreateItem(state, CreateUniqueInternalId(state, sdesc), sdesc, ldesc, words);
}

Item* DSL::CreateItem(GameState& state, const std::string& internalId, const std::string& sdesc,
                      const std::string& ldesc, const std::string& words)
{
    // Parsing comes first, so a bad words text throws before any object is made or registered.
    ParsedWords parsed = ParseNounsAndAdjectives(words);
    return Register(state, std::make_unique<Item>(internalId), sdesc, ldesc, parsed);
}

Prop* DSL::CreateProp(GameState& state, const std::string& sdesc, const std::string& ldesc,
                      const std::string& words)
{
    return CreateProp(state, CreateUniqueInternalId(state, sdesc), sdesc, ldesc, words);
}

Prop* DSL::CreateProp(GameState& state, const std::string& internalId, const std::string& sdesc,
                      const std::string& ldesc, const std::string& words)
{
    ParsedWords parsed = ParseNounsAndAdjectives(words);
    auto prop = std::make_unique<Prop>(internalId);
    // These flags are assigned, not added, so a prop has exactly these two flags whatever its
    // constructor set.
    prop->Flags = ItemFlags::Fixed | ItemFlags::Silent;
    return Register(state, std::move(prop), sdesc, ldesc, parsed);
}

ReadableProp* DSL::CreateReadableProp(GameState& state, const std::string& sdesc,
                                      const std::string& ldesc, const std::string& readdesc,
                                      const std::string& words)
{
    return CreateReadableProp(state, CreateUniqueInternalId(state, sdesc), sdesc, ldesc, readdesc,
                              words);
}

ReadableProp* DSL::CreateReadableProp(GameState& state, const std::string& internalId,
                                      const std::string& sdesc, const std::string& ldesc,
                                      const std::string& readdesc, const std::string& words)
{
    ParsedWords parsed = ParseNounsAndAdjectives(words);
    auto prop = std::make_unique<ReadableProp>(internalId);
    // Set as for a plain prop; readdesc is what reading shows.
    prop->Flags = ItemFlags::Fixed | ItemFlags::Silent;
    prop->ReadDescription = readdesc;
    return Register(state, std::move(prop), sdesc, ldesc, parsed);
}

Container* DSL::CreateContainer(GameState& state, const std::string& sdesc,
                                const std::string& ldesc, const std::string& words)
{
    return CreateContainer(state, CreateUniqueInternalId(state, sdesc), sdesc, ldesc, words);
}

Container* DSL::CreateContainer(GameState& state, const std::string& internalId,
                                const std::string& sdesc, const std::string& ldesc,
                                const std::string& words)
{
    ParsedWords parsed = ParseNounsAndAdjectives(words);
    auto container = std::make_unique<Container>(internalId);
    // Assigned as well, so only these two flags remain.
    container->Flags = ItemFlags::InContainer | ItemFlags::Silent;
    return Register(state, std::move(container), sdesc, ldesc, parsed);
}

Bed* DSL::CreateBed(GameState& state, const std::string& internalId, const std::string& sdesc,
                    const std::string& ldesc, const std::string& words)
{
    // Beds have no overload that makes an id. make_unique never returns null, so the factory check
    // in CreateCommonItem does not fire here.
    return CreateCommonItem<Bed>(state, internalId, sdesc, ldesc, words,
                                 [](const std::string& id) { return std::make_unique<Bed>(id); });
}

}  // namespace FablewrightEngine
