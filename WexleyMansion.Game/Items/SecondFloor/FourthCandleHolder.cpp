// The fourth candle sconce's name.
#include "WexleyMansion.Game/Items/SecondFloor/FourthCandleHolder.h"

namespace WexleyMansion::Game {

FourthCandleHolder::FourthCandleHolder() : BaseCandleHolder(ClassName)
{
    ShortDescription = "fourth candle sconce";
}

}  // namespace WexleyMansion::Game
