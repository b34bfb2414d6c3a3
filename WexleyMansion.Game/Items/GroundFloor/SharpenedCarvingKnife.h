// The sharpened carving knife, which cuts a piece off the larder's meat slab.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Item.h"

namespace WexleyMansion::Game {

class SharpenedCarvingKnife final : public FablewrightEngine::Item {
public:
    FW_CLASS(SharpenedCarvingKnife)
    static constexpr WordsAttribute Words{"sharp sharpened carving, knife"};

    SharpenedCarvingKnife();

    bool OnUseWith(Item& indirectObject) override;

private:
    void CutMeat(Item& slab);
};

}  // namespace WexleyMansion::Game
