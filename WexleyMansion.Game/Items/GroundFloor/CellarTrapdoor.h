// The trapdoor in the kitchen floor that leads down to the cellar.
#pragma once

#include "FablewrightEngine/GameEntities/Door.h"

namespace WexleyMansion::Game {

// The cellar's world builder gives its words.
class CellarTrapdoor final : public FablewrightEngine::Door {
public:
    FW_CLASS(CellarTrapdoor)

    // Closed, not lockable.
    CellarTrapdoor();
};

}  // namespace WexleyMansion::Game
