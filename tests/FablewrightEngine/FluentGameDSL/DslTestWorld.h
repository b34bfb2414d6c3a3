// An empty game state on a fresh context for the authoring-operation tests, and a few game
// classes built the way a game declares them.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "FablewrightEngine/Commands/GameDictionary.h"
#include "FablewrightEngine/GameContext.h"
#include "FablewrightEngine/GameEntities/Actor.h"
#include "FablewrightEngine/GameEntities/Door.h"
#include "FablewrightEngine/GameEntities/InsideRoom.h"
#include "FablewrightEngine/GameEntities/Item.h"
#include "FablewrightEngine/GameState.h"

namespace FablewrightEngine::Testing {

class CarvingKnife : public Item {
public:
    FW_CLASS(CarvingKnife)
    static constexpr WordsAttribute Words{"dull carving, knife"};
    CarvingKnife() : Item(ClassName)
    {
        ShortDescription = "knife";
        ++Constructed;
    }
    inline static int Constructed = 0;
};

// Names itself but declares no words: the knife's words are not its own.
class BentKnife : public CarvingKnife {
public:
    FW_CLASS(BentKnife)
};

class Shadow : public Item {
public:
    FW_CLASS(Shadow)
    static constexpr WordsAttribute Words = WordsAttribute::None();
    Shadow() : Item(ClassName) {}
};

class Pebble : public Item {
public:
    FW_CLASS(Pebble)
    Pebble() : Item(ClassName) {}
};

class Butler : public Actor {
public:
    FW_CLASS(Butler)
    static constexpr WordsAttribute Words{"butler"};
    Butler() : Actor(ClassName) { ShortDescription = "butler"; }
};

class Pantry : public InsideRoom {
public:
    FW_CLASS(Pantry)
    Pantry() : InsideRoom(ClassName) { ShortDescription = "Pantry"; }
};

class PantryDoor : public Door {
public:
    FW_CLASS(PantryDoor)
    static constexpr WordsAttribute Words{"pantry, door"};
    PantryDoor() : Door(ClassName) {}
};

class DslTestWorld : public ::testing::Test {
protected:
    DslTestWorld() { GameContext::Instance().ResetForTests(); }
    ~DslTestWorld() override { GameContext::Instance().ResetForTests(); }

    static GameState& State() { return *GameContext::Instance().GameState; }

    // The spellings of registered word ids; "(none)" for absent words.
    static std::vector<std::string> Spell(const std::optional<std::vector<int32_t>>& ids)
    {
        if (!ids) return {"(none)"};
        std::vector<std::string> words;
        for (int32_t id : *ids) {
            const Word* word = GameContext::Instance().Dictionary->GetOriginalWord(id);
            words.push_back(word != nullptr ? word->WordBaseForm : "?");
        }
        return words;
    }
};

}  // namespace FablewrightEngine::Testing
