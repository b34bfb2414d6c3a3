// What the large painting in the dining hall shows.
#include "WexleyMansion.Game/Items/GroundFloor/DiningHallLargePainting.h"

namespace WexleyMansion::Game {

DiningHallLargePainting::DiningHallLargePainting() : Prop(ClassName)
{
    ShortDescription = "large painting";
    LongDescription =
        "The painting shows the building of this very mansion; its tower is easy to recognise."
        "\n\n"
        "Something about it is unsettling, though. The builders look dead, yet they go on "
        "building, and in the clouds above them hides the outline of a giant creature.";
}

}  // namespace WexleyMansion::Game
