// The sixth of the music room's brass candle sconces.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "WexleyMansion.Game/Items/SecondFloor/BaseCandleHolder.h"

namespace WexleyMansion::Game {

class SixthCandleHolder final : public BaseCandleHolder {
public:
    FW_CLASS(SixthCandleHolder)
    static constexpr WordsAttribute Words{"sixth candle, holder sconce"};

    SixthCandleHolder();
};

}  // namespace WexleyMansion::Game
