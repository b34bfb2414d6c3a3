// What the small painting in the dining hall shows.
#include "WexleyMansion.Game/Items/GroundFloor/DiningHallSmallPainting.h"

namespace WexleyMansion::Game {

DiningHallSmallPainting::DiningHallSmallPainting() : Prop(ClassName)
{
    ShortDescription = "small painting";
    LongDescription =
        "The painting shows a dusty, dark and grey cellar, hung with spider webs. You wonder why "
        "anyone would hang it in the dining room.";
}

}  // namespace WexleyMansion::Game
