// The library with its notice board.
#pragma once

#include "FablewrightEngine/GameEntities/InsideRoom.h"

namespace WexleyMansion::Game {

class Library final : public FablewrightEngine::InsideRoom {
public:
    FW_CLASS(Library)

    Library();
};

}  // namespace WexleyMansion::Game
