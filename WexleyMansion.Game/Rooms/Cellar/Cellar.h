// The cellar below the kitchen, dark until its lights work.
#pragma once

#include "FablewrightEngine/GameEntities/DarkRoom.h"

namespace WexleyMansion::Game {

class Cellar final : public FablewrightEngine::DarkRoom {
public:
    FW_CLASS(Cellar)

    Cellar();
};

}  // namespace WexleyMansion::Game
