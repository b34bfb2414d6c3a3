// The lord's will in its envelope, which wins the game once carried out of the gate.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Item.h"

namespace WexleyMansion::Game {

class WexleyWill final : public FablewrightEngine::Item {
public:
    FW_CLASS(WexleyWill)
    static constexpr WordsAttribute Words{"large yellow wexley, will envelope"};

    WexleyWill();

    bool OnOpen() override;
};

}  // namespace WexleyMansion::Game
