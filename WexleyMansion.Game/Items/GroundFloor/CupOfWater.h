// The kitchen cup filled with water, in which the soap bar dissolves.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Item.h"

namespace WexleyMansion::Game {

class CupOfWater final : public FablewrightEngine::Item {
public:
    FW_CLASS(CupOfWater)
    static constexpr WordsAttribute Words{"water porcelain, cup"};

    CupOfWater();

    bool OnUseWith(Item& indirectObject) override;
    bool OnFillFrom(Item& indirectObject) override;
};

}  // namespace WexleyMansion::Game
