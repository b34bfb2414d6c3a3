// The dining hall west of the foyer.
#pragma once

#include "FablewrightEngine/GameEntities/InsideRoom.h"

namespace WexleyMansion::Game {

class DiningHall final : public FablewrightEngine::InsideRoom {
public:
    FW_CLASS(DiningHall)

    DiningHall();
};

}  // namespace WexleyMansion::Game
