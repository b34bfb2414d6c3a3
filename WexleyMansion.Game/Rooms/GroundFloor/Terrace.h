// The glazed terrace between the house and the garden.
#pragma once

#include "FablewrightEngine/GameEntities/InsideRoom.h"

namespace WexleyMansion::Game {

class Terrace final : public FablewrightEngine::InsideRoom {
public:
    FW_CLASS(Terrace)

    Terrace();
};

}  // namespace WexleyMansion::Game
