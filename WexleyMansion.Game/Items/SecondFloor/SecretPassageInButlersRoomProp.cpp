// The butler's room's side of the secret passage.
#include "WexleyMansion.Game/Items/SecondFloor/SecretPassageInButlersRoomProp.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

SecretPassageInButlersRoomProp::SecretPassageInButlersRoomProp() : Prop(ClassName)
{
    ShortDescription = "secret passage";
    LongDescription = "The panels in the wall are open and a secret passage leads east.";
    Flags |= ItemFlags::Fixed | ItemFlags::Silent;
    EntryDirection = RoomDirections::East;
}

}  // namespace WexleyMansion::Game
