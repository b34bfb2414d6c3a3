// The cellar trapdoor's texts and its closed start.
#include "WexleyMansion.Game/Items/GroundFloor/CellarTrapdoor.h"

namespace WexleyMansion::Game {

CellarTrapdoor::CellarTrapdoor() : Door(ClassName)
{
    ShortDescription = "cellar trapdoor";
    LongDescription = "A trapdoor that sits on the kitchen floor.";
    IsClosed();
}

}  // namespace WexleyMansion::Game
