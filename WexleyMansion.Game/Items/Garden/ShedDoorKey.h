// The copper key of the shed door, which the gardener hands over.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Key.h"

namespace WexleyMansion::Game {

class ShedDoorKey final : public FablewrightEngine::Key {
public:
    FW_CLASS(ShedDoorKey)
    static constexpr WordsAttribute Words{"small copper, key"};

    ShedDoorKey();
};

}  // namespace WexleyMansion::Game
