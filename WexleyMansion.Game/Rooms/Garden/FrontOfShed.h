// The east end of the garden, by the shed.
#pragma once

#include "FablewrightEngine/GameEntities/OutsideRoom.h"

namespace WexleyMansion::Game {

class FrontOfShed final : public FablewrightEngine::OutsideRoom {
public:
    FW_CLASS(FrontOfShed)

    FrontOfShed();
};

}  // namespace WexleyMansion::Game
