// The great hall of balls and receptions.
#pragma once

#include "FablewrightEngine/GameEntities/InsideRoom.h"

namespace WexleyMansion::Game {

class GreatHall final : public FablewrightEngine::InsideRoom {
public:
    FW_CLASS(GreatHall)

    GreatHall();
};

}  // namespace WexleyMansion::Game
