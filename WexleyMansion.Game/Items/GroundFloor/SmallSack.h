// The sitting room's small cloth sack, which carries potatoes from the cellar to the gardener.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Item.h"

namespace WexleyMansion::Game {

class SmallSack final : public FablewrightEngine::Item {
public:
    FW_CLASS(SmallSack)
    static constexpr WordsAttribute Words{"small cloth,sack"};

    SmallSack();

    bool OnUseWith(Item& indirectObject) override;
    bool OnFill() override;
    bool OnFillWith(Item& indirectObject) override;

    bool FillSackWithPotatoes();
};

}  // namespace WexleyMansion::Game
