// The main garden behind the mansion.
#pragma once

#include "FablewrightEngine/GameEntities/OutsideRoom.h"

namespace WexleyMansion::Game {

class Garden final : public FablewrightEngine::OutsideRoom {
public:
    FW_CLASS(Garden)

    Garden();
};

}  // namespace WexleyMansion::Game
