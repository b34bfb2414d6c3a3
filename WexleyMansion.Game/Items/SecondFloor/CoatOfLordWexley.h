// The lord's black coat; wearing it makes the gardener take the player for the lord.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Wearable.h"

namespace WexleyMansion::Game {

class CoatOfLordWexley final : public FablewrightEngine::Wearable {
public:
    FW_CLASS(CoatOfLordWexley)
    static constexpr WordsAttribute Words{"wexley black, coat"};

    CoatOfLordWexley();

    void AfterBeingWorn() override;
    void AfterTakenOff() override;
};

}  // namespace WexleyMansion::Game
