// A checker for tables of the built world: where each object starts, its flags, state and
// words, and that the objects were registered in the order of the table.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "FablewrightEngine/Commands/GameDictionary.h"
#include "FablewrightEngine/Commands/Word.h"
#include "FablewrightEngine/FluentGameDSL/DSL.h"
#include "FablewrightEngine/GameContext.h"
#include "FablewrightEngine/GameEntities/Container.h"
#include "FablewrightEngine/GameEntities/Item.h"
#include "FablewrightEngine/GameEntities/ItemFlags.h"
#include "FablewrightEngine/GameEntities/ItemState.h"
#include "FablewrightEngine/GameState.h"

namespace WexleyMansion::Game::Testing {

// One object of the world as it must be at the start of a game. What a row leaves empty is
// not checked there (the class's own tests cover a game class's flags and words).
struct WorldRow {
    const char* Id;
    // The internal id of the room, container or actor that holds the object; "" for an object
    // that is nowhere (a door, or one kept out of play).
    const char* Where;
    std::optional<FablewrightEngine::ItemFlags> Flags = std::nullopt;
    std::optional<FablewrightEngine::ItemState> State = std::nullopt;
    // In the authoring form: adjectives, a comma, then nouns.
    const char* Words = nullptr;
};

inline std::string SpellingsOf(const std::optional<std::vector<int32_t>>& ids)
{
    std::string spelled;
    if (!ids) return spelled;
    const auto& dictionary = *FablewrightEngine::GameContext::Instance().Dictionary;
    for (int32_t id : *ids) {
        const FablewrightEngine::Word* word = dictionary.GetOriginalWord(id);
        if (!spelled.empty()) spelled += ' ';
        spelled += word ? word->WordBaseForm : "?" + std::to_string(id);
    }
    return spelled;
}

inline std::string Joined(const std::vector<std::string>& words)
{
    std::string joined;
    for (const std::string& word : words) {
        if (!joined.empty()) joined += ' ';
        joined += word;
    }
    return joined;
}

inline unsigned long long Bits(FablewrightEngine::ItemFlags flags)
{
    return static_cast<unsigned long long>(flags);
}

// Checks every row; the rows must also follow one another in the order the objects were
// registered, since saved games find objects by ids whose suffixes that order fixes.
inline void ExpectWorldRows(const FablewrightEngine::GameState& state,
                            std::span<const WorldRow> rows)
{
    const std::vector<FablewrightEngine::Item*>& items = state.Items();
    std::ptrdiff_t previous = -1;
    for (const WorldRow& row : rows) {
        SCOPED_TRACE(row.Id);
        const FablewrightEngine::Item* item = nullptr;
        ASSERT_NO_THROW(item = state.FindObject(row.Id)) << "no object " << row.Id;
        const auto at = std::find(items.begin(), items.end(), item) - items.begin();
        EXPECT_GT(at, previous) << row.Id << " is registered out of the table's order";
        previous = at;
        const std::string where = item->Container ? item->Container->InternalId : "";
        EXPECT_EQ(where, row.Where);
        if (row.Flags) {
            EXPECT_EQ(Bits(item->Flags), Bits(*row.Flags));
        }
        if (row.State) {
            EXPECT_EQ(static_cast<int>(item->State), static_cast<int>(*row.State));
        }
        if (row.Words) {
            const auto expected = FablewrightEngine::DSL::ParseNounsAndAdjectives(row.Words);
            EXPECT_EQ(SpellingsOf(item->Nouns), Joined(expected.Nouns));
            EXPECT_EQ(SpellingsOf(item->Adjectives), Joined(expected.Adjectives));
        }
    }
}

}  // namespace WexleyMansion::Game::Testing
