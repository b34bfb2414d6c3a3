// The eighth of the music room's brass candle sconces.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "WexleyMansion.Game/Items/SecondFloor/BaseCandleHolder.h"

namespace WexleyMansion::Game {

class EighthCandleHolder final : public BaseCandleHolder {
public:
    FW_CLASS(EighthCandleHolder)
    static constexpr WordsAttribute Words{"eighth candle, holder sconce"};

    EighthCandleHolder();
};

}  // namespace WexleyMansion::Game
