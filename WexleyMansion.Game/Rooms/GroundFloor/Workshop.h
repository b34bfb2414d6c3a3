// The workshop with the circuit breaker box.
#pragma once

#include "FablewrightEngine/GameEntities/InsideRoom.h"

namespace WexleyMansion::Game {

class Workshop final : public FablewrightEngine::InsideRoom {
public:
    FW_CLASS(Workshop)

    Workshop();
};

}  // namespace WexleyMansion::Game
