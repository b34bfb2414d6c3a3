// The wine bottle with the sleeping pill dissolved in it; it fills the glass with drugged wine.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Item.h"

namespace WexleyMansion::Game {

class DruggedWineBottle final : public FablewrightEngine::Item {
public:
    FW_CLASS(DruggedWineBottle)
    static constexpr WordsAttribute Words{"drugged wine, wine bottle"};

    DruggedWineBottle();

    bool OnUseWith(Item& other) override;
    bool OnPourInto(Item& other) override;
};

}  // namespace WexleyMansion::Game
