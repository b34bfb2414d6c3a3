// What the two full wine glasses share: the player cannot tell them apart, and neither takes more.
#pragma once

#include <string>

#include "FablewrightEngine/GameEntities/Item.h"

namespace WexleyMansion::Game {

class FullWineGlass : public FablewrightEngine::Item {
public:
    bool OnFillFrom(Item& indirectObject) override;
    bool OnFillWith(Item& indirectObject) override;

protected:
    explicit FullWineGlass(std::string internalId);
};

}  // namespace WexleyMansion::Game
