// The larder's slab of meat, from which the sharpened knife cuts a piece for the dog.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Item.h"
#include "FablewrightEngine/GameEntities/Prop.h"

namespace WexleyMansion::Game {

class MeatSlab final : public FablewrightEngine::Prop {
public:
    FW_CLASS(MeatSlab)
    static constexpr WordsAttribute Words{"meat meatslab"};

    MeatSlab();
};

}  // namespace WexleyMansion::Game
