// The cemetery beyond the garden gate.
#pragma once

#include "FablewrightEngine/GameEntities/OutsideRoom.h"

namespace WexleyMansion::Game {

class Cemetery final : public FablewrightEngine::OutsideRoom {
public:
    FW_CLASS(Cemetery)

    Cemetery();
};

}  // namespace WexleyMansion::Game
