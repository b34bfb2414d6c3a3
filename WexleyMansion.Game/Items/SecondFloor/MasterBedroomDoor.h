// The master bedroom door, opened with the silver key.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Door.h"

namespace WexleyMansion::Game {

class MasterBedroomDoor final : public FablewrightEngine::Door {
public:
    FW_CLASS(MasterBedroomDoor)
    static constexpr WordsAttribute Words{"sturdy wood wooden master bedroom, door"};

    MasterBedroomDoor();
};

}  // namespace WexleyMansion::Game
