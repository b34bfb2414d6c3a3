// The place in front of the mansion, where the game starts.
#pragma once

#include "FablewrightEngine/GameEntities/OutsideRoom.h"

namespace WexleyMansion::Game {

class FrontOfMansion final : public FablewrightEngine::OutsideRoom {
public:
    FW_CLASS(FrontOfMansion)

    FrontOfMansion();
};

}  // namespace WexleyMansion::Game
