// The overgrown south end of the garden.
#pragma once

#include "FablewrightEngine/GameEntities/OutsideRoom.h"

namespace WexleyMansion::Game {

class SouthGarden final : public FablewrightEngine::OutsideRoom {
public:
    FW_CLASS(SouthGarden)

    SouthGarden();
};

}  // namespace WexleyMansion::Game
