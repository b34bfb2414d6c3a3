// Lord Wexley's master bedroom.
#pragma once

#include "FablewrightEngine/GameEntities/InsideRoomWithWindow.h"

namespace WexleyMansion::Game {

class MasterBedroom final : public FablewrightEngine::InsideRoomWithWindow {
public:
    FW_CLASS(MasterBedroom)

    MasterBedroom();
};

}  // namespace WexleyMansion::Game
