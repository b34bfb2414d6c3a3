// The tower, Lord Wexley's study.
#pragma once

#include "FablewrightEngine/GameEntities/InsideRoomWithWindow.h"

namespace WexleyMansion::Game {

class Tower final : public FablewrightEngine::InsideRoomWithWindow {
public:
    FW_CLASS(Tower)

    Tower();
};

}  // namespace WexleyMansion::Game
