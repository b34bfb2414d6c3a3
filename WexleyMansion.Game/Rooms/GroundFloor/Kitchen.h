// The mansion's kitchen, above the cellar.
#pragma once

#include "FablewrightEngine/GameEntities/InsideRoom.h"

namespace WexleyMansion::Game {

class Kitchen final : public FablewrightEngine::InsideRoom {
public:
    FW_CLASS(Kitchen)

    Kitchen();
};

}  // namespace WexleyMansion::Game
