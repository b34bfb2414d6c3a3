// The tenth of the music room's brass candle sconces.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "WexleyMansion.Game/Items/SecondFloor/BaseCandleHolder.h"

namespace WexleyMansion::Game {

class TenthCandleHolder final : public BaseCandleHolder {
public:
    FW_CLASS(TenthCandleHolder)
    static constexpr WordsAttribute Words{"tenth candle, holder sconce"};

    TenthCandleHolder();
};

}  // namespace WexleyMansion::Game
