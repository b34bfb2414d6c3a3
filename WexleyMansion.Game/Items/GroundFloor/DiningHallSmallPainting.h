// The small painting on the dining-hall wall.
#pragma once

#include "FablewrightEngine/GameEntities/Prop.h"

namespace WexleyMansion::Game {

// The world builder gives its words, which the three paintings share.
class DiningHallSmallPainting final : public FablewrightEngine::Prop {
public:
    FW_CLASS(DiningHallSmallPainting)

    DiningHallSmallPainting();
};

}  // namespace WexleyMansion::Game
