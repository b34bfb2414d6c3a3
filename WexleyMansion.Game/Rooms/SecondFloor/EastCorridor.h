// The corridor into the eastern part of the house.
#pragma once

#include "FablewrightEngine/GameEntities/InsideRoom.h"

namespace WexleyMansion::Game {

class EastCorridor final : public FablewrightEngine::InsideRoom {
public:
    FW_CLASS(EastCorridor)

    EastCorridor();
};

}  // namespace WexleyMansion::Game
