// The gallery of paintings of a strange room.
#pragma once

#include "FablewrightEngine/GameEntities/InsideRoom.h"

namespace WexleyMansion::Game {

class Gallery final : public FablewrightEngine::InsideRoom {
public:
    FW_CLASS(Gallery)

    Gallery();
};

}  // namespace WexleyMansion::Game
