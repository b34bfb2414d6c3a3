// The fourth of the music room's brass candle sconces.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "WexleyMansion.Game/Items/SecondFloor/BaseCandleHolder.h"

namespace WexleyMansion::Game {

class FourthCandleHolder final : public BaseCandleHolder {
public:
    FW_CLASS(FourthCandleHolder)
    static constexpr WordsAttribute Words{"fourth candle, holder sconce"};

    FourthCandleHolder();
};

}  // namespace WexleyMansion::Game
