// The key of the shed door, carried by the gardener.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Key.h"

namespace WexleyMansion::Game {

class ShedDoorKey : public FablewrightEngine::Key {
public:
    FW_CLASS(ShedDoorKey)
    static constexpr WordsAttribute Words{"small copper, key"};

    ShedDoorKey();
};

}  // namespace WexleyMansion::Game
