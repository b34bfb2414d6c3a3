// The sitting room east of the foyer.
#pragma once

#include "FablewrightEngine/GameEntities/InsideRoom.h"

namespace WexleyMansion::Game {

class SittingRoom final : public FablewrightEngine::InsideRoom {
public:
    FW_CLASS(SittingRoom)

    SittingRoom();
};

}  // namespace WexleyMansion::Game
