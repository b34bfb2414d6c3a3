// The descriptions of the silver medal.
#include "WexleyMansion.Game/Items/SecondFloor/SilverMedal.h"

namespace WexleyMansion::Game {

SilverMedal::SilverMedal() : Item(ClassName)
{
    ShortDescription = "silver medal";
    LongDescription = "A shiny silver medal. It has pictures of a tree on both sides.";
}

}  // namespace WexleyMansion::Game
