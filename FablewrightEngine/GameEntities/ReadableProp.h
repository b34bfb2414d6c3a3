// Scenery that can be read: a sign, a label, a note pinned to a board.
#pragma once

#include <string>

#include "FablewrightEngine/GameEntities/Prop.h"

namespace FablewrightEngine {

class ReadableProp : public Prop {
public:
    FW_CLASS(ReadableProp)

    explicit ReadableProp(std::string internalId);

    // What reading the object shows.
    std::string ReadDescription;

    bool OnRead() override;
};

}  // namespace FablewrightEngine
