// The large painting on the dining-hall wall.
#pragma once

#include "FablewrightEngine/GameEntities/Prop.h"

namespace WexleyMansion::Game {

// The world builder gives its words, which the three paintings share.
class DiningHallLargePainting final : public FablewrightEngine::Prop {
public:
    FW_CLASS(DiningHallLargePainting)

    DiningHallLargePainting();
};

}  // namespace WexleyMansion::Game
