// The crowbar in the shed, the tool that forces the mausoleum door and the lord's crypt.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Item.h"

namespace WexleyMansion::Game {

class Crowbar final : public FablewrightEngine::Item {
public:
    FW_CLASS(Crowbar)
    static constexpr WordsAttribute Words{"metal, crowbar"};

    Crowbar();
};

}  // namespace WexleyMansion::Game
