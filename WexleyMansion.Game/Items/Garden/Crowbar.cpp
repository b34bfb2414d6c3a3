// The crowbar is worth a point when first picked up.
#include "WexleyMansion.Game/Items/Garden/Crowbar.h"

namespace WexleyMansion::Game {

Crowbar::Crowbar() : Item(ClassName)
{
    ShortDescription = "crowbar";
    LongDescription = "A metal crowbar, about 50 centimeters in length (about 1.5 feet).";
    ScoreForPickingUp = 1;
}

}  // namespace WexleyMansion::Game
