// The small sack full of potatoes, which the gardener accepts.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Item.h"

namespace WexleyMansion::Game {

class SmallSackOfPotatoes final : public FablewrightEngine::Item {
public:
    FW_CLASS(SmallSackOfPotatoes)
    static constexpr WordsAttribute Words{"small potato, bag sack potatoes"};

    SmallSackOfPotatoes();

    bool OnOpen() override;
    bool OnClose() override;
};

}  // namespace WexleyMansion::Game
