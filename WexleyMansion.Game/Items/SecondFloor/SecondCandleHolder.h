// The second of the music room's brass candle sconces.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "WexleyMansion.Game/Items/SecondFloor/BaseCandleHolder.h"

namespace WexleyMansion::Game {

class SecondCandleHolder final : public BaseCandleHolder {
public:
    FW_CLASS(SecondCandleHolder)
    static constexpr WordsAttribute Words{"second candle, holder sconce"};

    SecondCandleHolder();
};

}  // namespace WexleyMansion::Game
