// The eighth candle sconce's name.
#include "WexleyMansion.Game/Items/SecondFloor/EighthCandleHolder.h"

namespace WexleyMansion::Game {

EighthCandleHolder::EighthCandleHolder() : BaseCandleHolder(ClassName)
{
    ShortDescription = "eighth candle sconce";
}

}  // namespace WexleyMansion::Game
