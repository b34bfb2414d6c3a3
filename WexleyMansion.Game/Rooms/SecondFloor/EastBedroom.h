// The bedroom on the east side of the house.
#pragma once

#include "FablewrightEngine/GameEntities/InsideRoomWithWindow.h"

namespace WexleyMansion::Game {

class EastBedroom final : public FablewrightEngine::InsideRoomWithWindow {
public:
    FW_CLASS(EastBedroom)

    EastBedroom();
};

}  // namespace WexleyMansion::Game
