// The music room, with a hidden way west.
#pragma once

#include "FablewrightEngine/GameEntities/InsideRoom.h"

namespace WexleyMansion::Game {

class MusicRoom final : public FablewrightEngine::InsideRoom {
public:
    FW_CLASS(MusicRoom)

    MusicRoom();
};

}  // namespace WexleyMansion::Game
