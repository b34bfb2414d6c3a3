// The piece of meat the sharpened knife cuts off the slab; the dog takes it.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Item.h"

namespace WexleyMansion::Game {

class MeatPiece final : public FablewrightEngine::Item {
public:
    FW_CLASS(MeatPiece)
    static constexpr WordsAttribute Words{"meat"};

    MeatPiece();
};

}  // namespace WexleyMansion::Game
