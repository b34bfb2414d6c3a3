// The rusty key of the garden gate, buried in the vegetable garden until the player digs there.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Key.h"

namespace WexleyMansion::Game {

class GardenGateKey final : public FablewrightEngine::Key {
public:
    FW_CLASS(GardenGateKey)
    static constexpr WordsAttribute Words{"garden gate rusty iron, key"};

    GardenGateKey();
};

}  // namespace WexleyMansion::Game
