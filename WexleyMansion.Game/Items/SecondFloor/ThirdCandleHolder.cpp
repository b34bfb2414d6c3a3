// The third candle sconce's name.
#include "WexleyMansion.Game/Items/SecondFloor/ThirdCandleHolder.h"

namespace WexleyMansion::Game {

ThirdCandleHolder::ThirdCandleHolder() : BaseCandleHolder(ClassName)
{
    ShortDescription = "third candle sconce";
}

}  // namespace WexleyMansion::Game
