// The sleeping pill from the maid's bedside drawer, which drugs the wine bottle.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Item.h"

namespace WexleyMansion::Game {

class WineBottle;

class SleepingPill final : public FablewrightEngine::Item {
public:
    FW_CLASS(SleepingPill)
    static constexpr WordsAttribute Words{"sleeping,pill"};

    SleepingPill();

    bool OnUseWith(Item& indirectObject) override;
    bool OnPutInto(Item& indirectObject) override;

    void PutSleepingPillIntoWineBottle(WineBottle& wine);
};

}  // namespace WexleyMansion::Game
