// The first of the music room's brass candle sconces.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "WexleyMansion.Game/Items/SecondFloor/BaseCandleHolder.h"

namespace WexleyMansion::Game {

class FirstCandleHolder final : public BaseCandleHolder {
public:
    FW_CLASS(FirstCandleHolder)
    static constexpr WordsAttribute Words{"first candle, holder sconce"};

    FirstCandleHolder();
};

}  // namespace WexleyMansion::Game
