// The will is not for the player to open.
#include "WexleyMansion.Game/Items/SecondFloor/WexleyWill.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

WexleyWill::WexleyWill() : Item(ClassName)
{
    ShortDescription = "large yellow envelope";
    LongDescription =
        "A large yellow envelope with the text {yellow}The Last Will and Testament of Lord "
        "Wexley{} writte on it.";
    // Picking it up scores 10, more than any other item in these files.
    ScoreForPickingUp = 10;
}

// Opening is refused with a message and returns true, leaving the envelope unchanged.
bool WexleyWill::OnOpen()
{
    Say("You should just return to your law firm and let the big boys open this envelope. No "
        "need to touch it!");
    return true;
}

}  // namespace WexleyMansion::Game
