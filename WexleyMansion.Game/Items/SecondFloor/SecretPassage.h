// The hidden way between the music room and the butler's room, passable while the panel is open.
#pragma once

#include "FablewrightEngine/GameEntities/TravelThroughRoom.h"

namespace WexleyMansion::Game {

class SecretPassage final : public FablewrightEngine::TravelThroughRoom {
public:
    FW_CLASS(SecretPassage)

    SecretPassage();

    bool CanEnter() override;
};

}  // namespace WexleyMansion::Game
