// Scenery: an object that stays where it is and is not listed with its room.
#pragma once

#include <string>

#include "FablewrightEngine/GameEntities/Item.h"

namespace FablewrightEngine {

class Prop : public Item {
public:
    FW_CLASS(Prop)

    // Fixed and not listed.
    explicit Prop(std::string internalId);
};

}  // namespace FablewrightEngine
