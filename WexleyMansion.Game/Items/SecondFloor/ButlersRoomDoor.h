// The butler's room door, locked for good: the room is reached through the secret passage.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Door.h"

namespace WexleyMansion::Game {

class ButlersRoomDoor final : public FablewrightEngine::Door {
public:
    FW_CLASS(ButlersRoomDoor)
    static constexpr WordsAttribute Words{"wood wooden simple butler's butler room, door"};

    ButlersRoomDoor();

    bool OnOpen() override;
};

}  // namespace WexleyMansion::Game
