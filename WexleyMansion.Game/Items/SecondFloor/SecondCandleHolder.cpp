// The second candle sconce's name.
#include "WexleyMansion.Game/Items/SecondFloor/SecondCandleHolder.h"

namespace WexleyMansion::Game {

SecondCandleHolder::SecondCandleHolder() : BaseCandleHolder(ClassName)
{
    ShortDescription = "second candle sconce";
}

}  // namespace WexleyMansion::Game
