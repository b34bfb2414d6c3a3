// The dull carving knife in the glass cabinet, which the knife sharpener makes sharp.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Item.h"

namespace WexleyMansion::Game {

class CarvingKnife final : public FablewrightEngine::Item {
public:
    FW_CLASS(CarvingKnife)
    static constexpr WordsAttribute Words{"dull carving, knife"};

    CarvingKnife();

    bool OnUseWith(Item& indirectObject) override;

    // The sharp knife takes the dull one's place, where it lies, if the knife can be reached.
    void Sharpen();
};

}  // namespace WexleyMansion::Game
