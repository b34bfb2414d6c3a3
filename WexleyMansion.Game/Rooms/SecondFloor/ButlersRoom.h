// The butler's room, with a hidden way east.
#pragma once

#include "FablewrightEngine/GameEntities/InsideRoomWithWindow.h"

namespace WexleyMansion::Game {

class ButlersRoom final : public FablewrightEngine::InsideRoomWithWindow {
public:
    FW_CLASS(ButlersRoom)

    ButlersRoom();
};

}  // namespace WexleyMansion::Game
