// The sixth candle sconce's name.
#include "WexleyMansion.Game/Items/SecondFloor/SixthCandleHolder.h"

namespace WexleyMansion::Game {

SixthCandleHolder::SixthCandleHolder() : BaseCandleHolder(ClassName)
{
    ShortDescription = "sixth candle sconce";
}

}  // namespace WexleyMansion::Game
