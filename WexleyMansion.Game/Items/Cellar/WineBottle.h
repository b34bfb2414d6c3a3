// The wine cellar's bottle, plain or drugged with the sleeping pill; either fills the wine glass.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Item.h"

namespace WexleyMansion::Game {

class SleepingPill;

class WineBottle final : public FablewrightEngine::Item {
public:
    FW_CLASS(WineBottle)
    static constexpr WordsAttribute Words{"wine, bottle wine"};

    WineBottle();

    bool OnUseWith(Item& other) override;
    bool OnPourInto(Item& other) override;
    bool OnPutInto(Item& other) override;

    void PutSleepingPillIntoBottle(SleepingPill& pill);
};

class DruggedWineBottle final : public FablewrightEngine::Item {
public:
    FW_CLASS(DruggedWineBottle)
    static constexpr WordsAttribute Words{"drugged wine, wine bottle"};

    DruggedWineBottle();

    bool OnUseWith(Item& other) override;
    bool OnPourInto(Item& other) override;
};

}
