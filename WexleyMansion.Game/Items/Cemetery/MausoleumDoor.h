// The stone door of the family mausoleum: it has no key and opens only by force.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Door.h"

namespace WexleyMansion::Game {

class MausoleumDoor final : public FablewrightEngine::Door {
public:
    FW_CLASS(MausoleumDoor)
    static constexpr WordsAttribute Words{"huge mausoleum stone, door slab"};

    MausoleumDoor();

    bool OnOpen() override;
    bool OnClose() override;
    bool OnForce() override;
    bool OnForceWith(Item& indirectObject) override;
};

}  // namespace WexleyMansion::Game
