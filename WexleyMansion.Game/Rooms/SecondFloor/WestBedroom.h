// The bedroom on the west side of the house.
#pragma once

#include "FablewrightEngine/GameEntities/InsideRoomWithWindow.h"

namespace WexleyMansion::Game {

class WestBedroom final : public FablewrightEngine::InsideRoomWithWindow {
public:
    FW_CLASS(WestBedroom)

    WestBedroom();
};

}  // namespace WexleyMansion::Game
