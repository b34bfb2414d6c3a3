// The toothbrush, which cleans the dirty silver medal.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Item.h"

namespace WexleyMansion::Game {

// Declared only, so this header need not include DirtySilverMedal.h; the .cpp includes it.
class DirtySilverMedal;

class ToothBrush final : public FablewrightEngine::Item {
public:
    FW_CLASS(ToothBrush)
    static constexpr WordsAttribute Words{"tooth, brush toothbrush"};

    ToothBrush();

    bool OnUseOn(Item& indirectObject) override;
    bool OnUseWith(Item& indirectObject) override;

    // Public so DirtySilverMedal::OnCleanWith can call it with the toothbrush the player named.
    void CleanMedal(DirtySilverMedal& dirtyMedal);
};

}  // namespace WexleyMansion::Game
