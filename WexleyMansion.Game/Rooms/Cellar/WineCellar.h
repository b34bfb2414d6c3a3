// The wine cellar behind its door.
#pragma once

#include "FablewrightEngine/GameEntities/DarkRoom.h"

namespace WexleyMansion::Game {

class WineCellar final : public FablewrightEngine::DarkRoom {
public:
    FW_CLASS(WineCellar)

    WineCellar();
};

}  // namespace WexleyMansion::Game
