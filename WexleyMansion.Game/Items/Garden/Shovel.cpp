// The descriptions of the shovel.
#include "WexleyMansion.Game/Items/Garden/Shovel.h"

namespace WexleyMansion::Game {

Shovel::Shovel() : Item(ClassName)
{
    ShortDescription = "shovel";
    LongDescription = "A standard garden shovel.";
}

}  // namespace WexleyMansion::Game
