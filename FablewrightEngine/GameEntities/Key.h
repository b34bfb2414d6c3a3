// A key: an ordinary portable object, told apart by its class and its internal id, which a door
// names as the key that locks and unlocks it.
#pragma once

#include <string>

#include "FablewrightEngine/GameEntities/Item.h"

namespace FablewrightEngine {

class Key : public Item {
public:
    FW_CLASS(Key)

    explicit Key(std::string internalId);

    // Using a key with a door unlocks it as "unlock door with key" would.
    bool OnUseWith(Item& indirectObject) override;
};

}  // namespace FablewrightEngine
