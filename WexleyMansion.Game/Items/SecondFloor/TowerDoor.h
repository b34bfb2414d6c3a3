// The tower door, opened with the ivory key.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Door.h"

namespace WexleyMansion::Game {

class TowerDoor final : public FablewrightEngine::Door {
public:
    FW_CLASS(TowerDoor)
    static constexpr WordsAttribute Words{"sturdy tower, door"};

    TowerDoor();
};

}  // namespace WexleyMansion::Game
