// The gate in front of the mansion: the way out, which ends the game once the will is carried.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Door.h"

namespace WexleyMansion::Game {

class MansionGate final : public FablewrightEngine::Door {
public:
    FW_CLASS(MansionGate)
    static constexpr WordsAttribute Words{"metal mansion, gate gates"};

    MansionGate();

    // Never lets the player in: it either refuses or ends the game.
    bool CanEnter() override;
};

}  // namespace WexleyMansion::Game
