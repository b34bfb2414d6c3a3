// The fifth candle sconce's name.
#include "WexleyMansion.Game/Items/SecondFloor/FifthCandleHolder.h"

namespace WexleyMansion::Game {

FifthCandleHolder::FifthCandleHolder() : BaseCandleHolder(ClassName)
{
    ShortDescription = "fifth candle sconce";
}

}  // namespace WexleyMansion::Game
