// The mansion's locked front door, which only the butler opens.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Door.h"

namespace WexleyMansion::Game {

class MansionDoor final : public FablewrightEngine::Door {
public:
    FW_CLASS(MansionDoor)
    static constexpr WordsAttribute Words{"thick double mansion main, entrance door"};

    // Locked and closed, with no key: only the doorbell gets it opened.
    MansionDoor();
};

}  // namespace WexleyMansion::Game
