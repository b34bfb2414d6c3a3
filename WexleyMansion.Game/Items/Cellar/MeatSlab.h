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

// The piece the knife cuts off the slab; the dog takes it.
class MeatPiece final : public FablewrightEngine::Item {
public:
    FW_CLASS(MeatPiece)
    static constexpr WordsAttribute Words{"meat"};

    MeatPiece();
};

}
