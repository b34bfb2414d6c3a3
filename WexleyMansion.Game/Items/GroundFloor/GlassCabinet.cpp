// The glass cabinet refuses to open while its hinges are stuck.
#include "WexleyMansion.Game/Items/GroundFloor/GlassCabinet.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

GlassCabinet::GlassCabinet() : Container(ClassName)
{
    ShortDescription = "glass cabinet";
    LongDescription =
        "A display cabinet made of a light wood, pine if you had to guess. It is lined with red "
        "felt, and through its glass top you can see any items on display.";
    // Transparent: the knife and the hinges can be seen, and named, while it is shut.
    Flags = ItemFlags::Fixed | ItemFlags::Lockable | ItemFlags::Closable | ItemFlags::Transparent |
            ItemFlags::Silent | ItemFlags::InContainer;
    State = ItemState::Locked | ItemState::Closed;
}

bool GlassCabinet::OnOpen()
{
    if (!HasState(ItemState::Locked)) return Container::OnOpen();
    Say("You try to open the glass cabinet, but the hinges are really stuck.\nNo amount of force "
        "seems to be enough to open it. Maybe lubricating would help?");
    return true;
}

}  // namespace WexleyMansion::Game
