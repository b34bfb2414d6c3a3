// The carrot seeds have no behaviour of their own: they are taken and handed to the gardener.
#include "WexleyMansion.Game/Items/GroundFloor/CarrotSeeds.h"

namespace WexleyMansion::Game {

CarrotSeeds::CarrotSeeds() : Item(ClassName)
{
    ShortDescription = "small bag of carrot seeds";
    LongDescription =
        "A paper bag with the printed image of carrots on it. The text says: carrot seeds.";
    ScoreForPickingUp = 1;
}

}  // namespace WexleyMansion::Game
