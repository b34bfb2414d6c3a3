// A room indoors: the common items of inside locations are offered there.
#pragma once

#include <string>

#include "FablewrightEngine/GameEntities/Room.h"

namespace FablewrightEngine {

class InsideRoom : public Room {
public:
    FW_CLASS(InsideRoom)

    // Flags InContainer, Silent and Inside.
    explicit InsideRoom(std::string internalId);
    ~InsideRoom() override;
};

}  // namespace FablewrightEngine
