// The meat has no handlers of its own: the knife and the dog act on it.
#include "WexleyMansion.Game/Items/Cellar/MeatSlab.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

MeatSlab::MeatSlab() : Prop(ClassName)
{
    ShortDescription = "meatslab";
    LongDescription = "A large slab of meat.";
    Flags |= ItemFlags::Fixed | ItemFlags::Silent | ItemFlags::TooHeavy;
}

}  // namespace WexleyMansion::Game
