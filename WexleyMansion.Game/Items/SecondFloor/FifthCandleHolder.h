// The fifth of the music room's brass candle sconces.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "WexleyMansion.Game/Items/SecondFloor/BaseCandleHolder.h"

namespace WexleyMansion::Game {

class FifthCandleHolder final : public BaseCandleHolder {
public:
    FW_CLASS(FifthCandleHolder)
    static constexpr WordsAttribute Words{"fifth candle, holder sconce"};

    FifthCandleHolder();
};

}  // namespace WexleyMansion::Game
