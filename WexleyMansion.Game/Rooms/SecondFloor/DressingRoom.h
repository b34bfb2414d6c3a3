// The dressing room beside the master bedroom.
#pragma once

#include "FablewrightEngine/GameEntities/InsideRoomWithWindow.h"

namespace WexleyMansion::Game {

class DressingRoom final : public FablewrightEngine::InsideRoomWithWindow {
public:
    FW_CLASS(DressingRoom)

    DressingRoom();
};

}  // namespace WexleyMansion::Game
