// A bed: a fixed surface that things can be put onto, too heavy to carry and not listed.
#pragma once

#include <string>

#include "FablewrightEngine/GameEntities/Container.h"

namespace FablewrightEngine {

class Bed : public Container {
public:
    FW_CLASS(Bed)

    explicit Bed(std::string internalId);

    // Looking or searching under and behind a bed finds nothing, whatever lies there; things
    // on it are listed with the room.
    bool OnLookUnder() override;
    bool OnLookBehind() override;
    bool OnSearchUnder() override;
    bool OnSearchBehind() override;
};

}  // namespace FablewrightEngine
