// The seventh of the music room's brass candle sconces.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "WexleyMansion.Game/Items/SecondFloor/BaseCandleHolder.h"

namespace WexleyMansion::Game {

class SeventhCandleHolder final : public BaseCandleHolder {
public:
    FW_CLASS(SeventhCandleHolder)
    static constexpr WordsAttribute Words{"seventh candle, holder sconce"};

    SeventhCandleHolder();
};

}  // namespace WexleyMansion::Game
