// The empty porcelain cup from the kitchen, which carries water to dissolve the soap in.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Item.h"

namespace WexleyMansion::Game {

class Cup final : public FablewrightEngine::Item {
public:
    FW_CLASS(Cup)
    static constexpr WordsAttribute Words{"porcelain, cup"};

    Cup();

    bool OnFill() override;
    bool OnFillFrom(Item& indirectObject) override;
    bool OnUseWith(Item& indirectObject) override;

    // The cup of water takes the cup's place; only the first filling scores.
    void FillCupWithWater();
};

}  // namespace WexleyMansion::Game
