// The damp root cellar south of the cellar.
#pragma once

#include "FablewrightEngine/GameEntities/DarkRoom.h"

namespace WexleyMansion::Game {

class RootCellar final : public FablewrightEngine::DarkRoom {
public:
    FW_CLASS(RootCellar)

    RootCellar();
};

}  // namespace WexleyMansion::Game
