// The garden shovel the dog guards, which digs up the garden-gate key.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Item.h"

namespace WexleyMansion::Game {

class Shovel final : public FablewrightEngine::Item {
public:
    FW_CLASS(Shovel)
    static constexpr WordsAttribute Words{"shovel"};

    Shovel();

    bool OnDigWith() override;
};

}  // namespace WexleyMansion::Game
