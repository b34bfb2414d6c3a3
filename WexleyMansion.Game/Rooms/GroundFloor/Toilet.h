// The toilet beside the great hall.
#pragma once

#include "FablewrightEngine/GameEntities/InsideRoom.h"

namespace WexleyMansion::Game {

class Toilet final : public FablewrightEngine::InsideRoom {
public:
    FW_CLASS(Toilet)

    Toilet();
};

}  // namespace WexleyMansion::Game
