// The landing at the top of the main stairs.
#pragma once

#include "FablewrightEngine/GameEntities/InsideRoom.h"

namespace WexleyMansion::Game {

class SecondFloorLanding final : public FablewrightEngine::InsideRoom {
public:
    FW_CLASS(SecondFloorLanding)

    SecondFloorLanding();
};

}  // namespace WexleyMansion::Game
