// The pantry's bag of carrot seeds, for the gardener.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Item.h"

namespace WexleyMansion::Game {

class CarrotSeeds final : public FablewrightEngine::Item {
public:
    FW_CLASS(CarrotSeeds)
    static constexpr WordsAttribute Words{"carrot paper, seeds bag"};

    CarrotSeeds();
};

}  // namespace WexleyMansion::Game
