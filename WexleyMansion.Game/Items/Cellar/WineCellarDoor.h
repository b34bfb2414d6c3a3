// The locked door between the cellar and the wine cellar; its words are given where it is built.
#pragma once

#include "FablewrightEngine/GameEntities/Door.h"

namespace WexleyMansion::Game {

class WineCellarDoor final : public FablewrightEngine::Door {
public:
    FW_CLASS(WineCellarDoor)

    WineCellarDoor();

    bool OnUnlockWith(Item& withObject) override;
};

}  // namespace WexleyMansion::Game
