// The maid's room beside the kitchen.
#pragma once

#include "FablewrightEngine/GameEntities/InsideRoom.h"

namespace WexleyMansion::Game {

class MaidsRoom final : public FablewrightEngine::InsideRoom {
public:
    FW_CLASS(MaidsRoom)

    MaidsRoom();
};

}  // namespace WexleyMansion::Game
