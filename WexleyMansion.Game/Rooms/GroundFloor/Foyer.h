// The foyer, where the butler keeps the player from going upstairs while he is awake.
#pragma once

#include "FablewrightEngine/GameEntities/InsideRoom.h"

namespace WexleyMansion::Game {

class Foyer final : public FablewrightEngine::InsideRoom {
public:
    FW_CLASS(Foyer)

    Foyer();

    // Up only once the butler sleeps; trying it while he is awake brings him to the stairs.
    bool CanLeave(FablewrightEngine::RoomDirections direction) override;
    // The butler has already spoken for the way up.
    void SayCannotLeaveReason(FablewrightEngine::RoomDirections direction) override;
};

}  // namespace WexleyMansion::Game
