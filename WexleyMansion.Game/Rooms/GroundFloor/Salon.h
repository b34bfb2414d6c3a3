// The salon east of the great hall.
#pragma once

#include "FablewrightEngine/GameEntities/InsideRoom.h"

namespace WexleyMansion::Game {

class Salon final : public FablewrightEngine::InsideRoom {
public:
    FW_CLASS(Salon)

    Salon();
};

}  // namespace WexleyMansion::Game
