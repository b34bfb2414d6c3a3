// The wine cellar's bottle of plain wine; the sleeping pill turns it into the drugged one.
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

    // Fills an empty glass from a bottle by swapping in the full glass given; a full glass takes
    // no more. Either bottle pours this way.
    static bool PourIntoGlass(Item& glass, Item& fullGlass);
};

}  // namespace WexleyMansion::Game
