// The corridor into the western part of the house.
#pragma once

#include "FablewrightEngine/GameEntities/InsideRoom.h"

namespace WexleyMansion::Game {

class WestCorridor final : public FablewrightEngine::InsideRoom {
public:
    FW_CLASS(WestCorridor)

    WestCorridor();
};

}  // namespace WexleyMansion::Game
