// The ivory key to the tower, kept in the butler's room.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Key.h"

namespace WexleyMansion::Game {

class TowerKey final : public FablewrightEngine::Key {
public:
    FW_CLASS(TowerKey)
    static constexpr WordsAttribute Words{"small ivory tower,key"};

    TowerKey();
};

}  // namespace WexleyMansion::Game
