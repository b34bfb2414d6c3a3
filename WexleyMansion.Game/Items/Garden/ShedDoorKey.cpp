// The shed key's texts.
#include "WexleyMansion.Game/Items/Garden/ShedDoorKey.h"

namespace WexleyMansion::Game {

ShedDoorKey::ShedDoorKey() : Key(ClassName)
{
    ShortDescription = "small copper key";
    LongDescription = "A small copper key, very shiny.";
}

}  // namespace WexleyMansion::Game
