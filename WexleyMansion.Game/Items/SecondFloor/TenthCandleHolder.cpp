// The tenth candle sconce's name.
#include "WexleyMansion.Game/Items/SecondFloor/TenthCandleHolder.h"

namespace WexleyMansion::Game {

TenthCandleHolder::TenthCandleHolder() : BaseCandleHolder(ClassName)
{
    ShortDescription = "tenth candle sconce";
}

}  // namespace WexleyMansion::Game
