// The hidden chamber starts closed, so what lies in it cannot be seen.
#include "WexleyMansion.Game/Items/Cemetery/FifthNorthernCryptInside.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

FifthNorthernCryptInside::FifthNorthernCryptInside() : Container(ClassName)
{
    ShortDescription = "fifth northern crypt";
    LongDescription = "";
    Flags = ItemFlags::InContainer | ItemFlags::Silent | ItemFlags::Fixed | ItemFlags::Closable;
    State = ItemState::Closed;
}

}  // namespace WexleyMansion::Game
