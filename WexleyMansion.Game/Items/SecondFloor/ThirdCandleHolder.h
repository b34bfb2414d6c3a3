// The third of the music room's brass candle sconces.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "WexleyMansion.Game/Items/SecondFloor/BaseCandleHolder.h"

namespace WexleyMansion::Game {

class ThirdCandleHolder final : public BaseCandleHolder {
public:
    FW_CLASS(ThirdCandleHolder)
    static constexpr WordsAttribute Words{"third candle, holder sconce"};

    ThirdCandleHolder();
};

}  // namespace WexleyMansion::Game
