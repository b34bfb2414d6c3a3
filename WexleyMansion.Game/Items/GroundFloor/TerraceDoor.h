// The locked door from the house to the terrace and the garden.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Door.h"

namespace WexleyMansion::Game {

class TerraceDoor final : public FablewrightEngine::Door {
public:
    FW_CLASS(TerraceDoor)
    static constexpr WordsAttribute Words{"terrace,door"};

    // Locked and closed; the terrace key opens it.
    TerraceDoor();

    bool OnOpen() override;
    bool OnUnlockWith(Item& withObject) override;
};

}  // namespace WexleyMansion::Game
