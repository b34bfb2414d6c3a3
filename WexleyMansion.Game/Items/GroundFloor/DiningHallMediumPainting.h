// The medium painting on the dining-hall wall.
#pragma once

#include "FablewrightEngine/GameEntities/Prop.h"

namespace WexleyMansion::Game {

// The world builder gives its words, which the three paintings share.
class DiningHallMediumPainting final : public FablewrightEngine::Prop {
public:
    FW_CLASS(DiningHallMediumPainting)

    DiningHallMediumPainting();
};

}  // namespace WexleyMansion::Game
