// The place in front of the family mausoleum.
#pragma once

#include "FablewrightEngine/GameEntities/OutsideRoom.h"

namespace WexleyMansion::Game {

class FrontOfMausoleum final : public FablewrightEngine::OutsideRoom {
public:
    FW_CLASS(FrontOfMausoleum)

    FrontOfMausoleum();
};

}  // namespace WexleyMansion::Game
