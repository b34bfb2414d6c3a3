// The bathroom and toilet of the second floor.
#pragma once

#include "FablewrightEngine/GameEntities/InsideRoom.h"

namespace WexleyMansion::Game {

class BathAndToiletSecondFloor final : public FablewrightEngine::InsideRoom {
public:
    FW_CLASS(BathAndToiletSecondFloor)

    BathAndToiletSecondFloor();
};

}  // namespace WexleyMansion::Game
