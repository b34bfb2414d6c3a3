// The bronze key to the terrace, kept in the butler's room.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Key.h"

namespace WexleyMansion::Game {

class TerraceKey final : public FablewrightEngine::Key {
public:
    FW_CLASS(TerraceKey)
    static constexpr WordsAttribute Words{"small bronze terrace,key"};

    TerraceKey();
};

}  // namespace WexleyMansion::Game
