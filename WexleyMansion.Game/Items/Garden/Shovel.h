// The garden shovel the dog guards.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Item.h"

namespace WexleyMansion::Game {

class Shovel : public FablewrightEngine::Item {
public:
    FW_CLASS(Shovel)
    static constexpr WordsAttribute Words{"shovel"};

    Shovel();
};

}  // namespace WexleyMansion::Game
