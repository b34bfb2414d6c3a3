// The seventh candle sconce's name.
#include "WexleyMansion.Game/Items/SecondFloor/SeventhCandleHolder.h"

namespace WexleyMansion::Game {

SeventhCandleHolder::SeventhCandleHolder() : BaseCandleHolder(ClassName)
{
    ShortDescription = "seventh candle sconce";
}

}  // namespace WexleyMansion::Game
