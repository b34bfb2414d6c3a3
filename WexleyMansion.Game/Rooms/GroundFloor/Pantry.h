// The small pantry beside the kitchen.
#pragma once

#include "FablewrightEngine/GameEntities/InsideRoom.h"

namespace WexleyMansion::Game {

class Pantry final : public FablewrightEngine::InsideRoom {
public:
    FW_CLASS(Pantry)

    Pantry();
};

}  // namespace WexleyMansion::Game
