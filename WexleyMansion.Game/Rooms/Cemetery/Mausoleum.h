// The Wexley family mausoleum, underground.
#pragma once

#include "FablewrightEngine/GameEntities/InsideRoom.h"

namespace WexleyMansion::Game {

class Mausoleum final : public FablewrightEngine::InsideRoom {
public:
    FW_CLASS(Mausoleum)

    Mausoleum();
};

}  // namespace WexleyMansion::Game
