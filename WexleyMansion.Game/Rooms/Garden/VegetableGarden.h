// The fenced vegetable garden.
#pragma once

#include "FablewrightEngine/GameEntities/OutsideRoom.h"

namespace WexleyMansion::Game {

class VegetableGarden final : public FablewrightEngine::OutsideRoom {
public:
    FW_CLASS(VegetableGarden)

    VegetableGarden();
};

}  // namespace WexleyMansion::Game
