// A room in the open: the common items of outside locations are offered there.
#pragma once

#include <string>

#include "FablewrightEngine/GameEntities/Room.h"

namespace FablewrightEngine {

class OutsideRoom : public Room {
public:
    FW_CLASS(OutsideRoom)

    // Flags InContainer, Silent and Outside.
    explicit OutsideRoom(std::string internalId);
    ~OutsideRoom() override;
};

}  // namespace FablewrightEngine
