// The brass key from the cupboard that opens the wine-cellar door.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Key.h"

namespace WexleyMansion::Game {

class WineCellarKey final : public FablewrightEngine::Key {
public:
    FW_CLASS(WineCellarKey)
    static constexpr WordsAttribute Words{"wine cellar brass,key"};

    WineCellarKey();
};

}  // namespace WexleyMansion::Game
