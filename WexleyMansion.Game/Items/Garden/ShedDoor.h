// The locked door of the garden shed; its key is with the gardener.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Door.h"

namespace WexleyMansion::Game {

class ShedDoor final : public FablewrightEngine::Door {
public:
    FW_CLASS(ShedDoor)
    static constexpr WordsAttribute Words{"wooden wood solid shed, door"};

    ShedDoor();

    bool OnOpen() override;
};

}  // namespace WexleyMansion::Game
