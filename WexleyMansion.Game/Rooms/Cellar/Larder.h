// The chilly larder north of the cellar.
#pragma once

#include "FablewrightEngine/GameEntities/DarkRoom.h"

namespace WexleyMansion::Game {

class Larder final : public FablewrightEngine::DarkRoom {
public:
    FW_CLASS(Larder)

    Larder();
};

}  // namespace WexleyMansion::Game
