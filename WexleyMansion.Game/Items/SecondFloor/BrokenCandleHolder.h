// The fourth sconce, broken off its wall, which fits back into the music room's empty hole.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Item.h"

namespace WexleyMansion::Game {

class BrokenCandleHolder final : public FablewrightEngine::Item {
public:
    FW_CLASS(BrokenCandleHolder)
    static constexpr WordsAttribute Words{"broken candle, holder sconce"};

    BrokenCandleHolder();

    bool OnPutInto(Item& indirectObject) override;
};

}  // namespace WexleyMansion::Game
