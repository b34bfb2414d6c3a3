// The first candle sconce's name.
#include "WexleyMansion.Game/Items/SecondFloor/FirstCandleHolder.h"

namespace WexleyMansion::Game {

FirstCandleHolder::FirstCandleHolder() : BaseCandleHolder(ClassName)
{
    ShortDescription = "first candle sconce";
}

}  // namespace WexleyMansion::Game
