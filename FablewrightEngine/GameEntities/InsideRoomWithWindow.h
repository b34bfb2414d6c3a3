// A room indoors that has a window; it behaves exactly as any other inside room.
#pragma once

#include <string>

#include "FablewrightEngine/GameEntities/InsideRoom.h"

namespace FablewrightEngine {

class InsideRoomWithWindow : public InsideRoom {
public:
    FW_CLASS(InsideRoomWithWindow)

    explicit InsideRoomWithWindow(std::string internalId);
    ~InsideRoomWithWindow() override;
};

}  // namespace FablewrightEngine
