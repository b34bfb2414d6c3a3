// The ninth candle sconce's name.
#include "WexleyMansion.Game/Items/SecondFloor/NinthCandleHolder.h"

namespace WexleyMansion::Game {

NinthCandleHolder::NinthCandleHolder() : BaseCandleHolder(ClassName)
{
    ShortDescription = "ninth candle sconce";
}

}  // namespace WexleyMansion::Game
