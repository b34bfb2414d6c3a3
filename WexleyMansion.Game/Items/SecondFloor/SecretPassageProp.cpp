// The music room's side of the secret passage.
#include "WexleyMansion.Game/Items/SecondFloor/SecretPassageProp.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

SecretPassageProp::SecretPassageProp() : Prop(ClassName)
{
    ShortDescription = "secret passage";
    LongDescription = "The panels in the wall are open and a secret passage leads west.";
    Flags |= ItemFlags::Fixed | ItemFlags::Silent | ItemFlags::Secret;
    EntryDirection = RoomDirections::West;
}

}  // namespace WexleyMansion::Game
