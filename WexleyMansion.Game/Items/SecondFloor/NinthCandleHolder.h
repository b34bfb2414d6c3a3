// The ninth of the music room's brass candle sconces.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "WexleyMansion.Game/Items/SecondFloor/BaseCandleHolder.h"

namespace WexleyMansion::Game {

class NinthCandleHolder final : public BaseCandleHolder {
public:
    FW_CLASS(NinthCandleHolder)
    static constexpr WordsAttribute Words{"ninth candle, holder sconce"};

    NinthCandleHolder();
};

}  // namespace WexleyMansion::Game
