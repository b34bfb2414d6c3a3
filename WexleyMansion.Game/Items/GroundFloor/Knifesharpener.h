// The kitchen's knife sharpener, which sharpens the dull carving knife.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Item.h"

namespace WexleyMansion::Game {

class Knifesharpener final : public FablewrightEngine::Item {
public:
    FW_CLASS(Knifesharpener)
    static constexpr WordsAttribute Words{"knife, knifesharpener sharpener"};

    Knifesharpener();

    bool OnUseWith(Item& indirectObject) override;
};

}  // namespace WexleyMansion::Game
