// The inside of the garden shed.
#pragma once

#include "FablewrightEngine/GameEntities/InsideRoom.h"

namespace WexleyMansion::Game {

class InsideShed final : public FablewrightEngine::InsideRoom {
public:
    FW_CLASS(InsideShed)

    InsideShed();
};

}  // namespace WexleyMansion::Game
