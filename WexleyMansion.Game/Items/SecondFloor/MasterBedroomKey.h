// The silver key to the master bedroom, found in a crypt.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Key.h"

namespace WexleyMansion::Game {

class MasterBedroomKey final : public FablewrightEngine::Key {
public:
    FW_CLASS(MasterBedroomKey)
    static constexpr WordsAttribute Words{"silver,key"};

    MasterBedroomKey();
};

}  // namespace WexleyMansion::Game
