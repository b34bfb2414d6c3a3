// The plaque of the fourth northern crypt, which has no name on it yet.
#include "WexleyMansion.Game/Items/Cemetery/FourthNorthernCrypt.h"

namespace WexleyMansion::Game {

FourthNorthernCrypt::FourthNorthernCrypt() : Crypt(ClassName)
{
    ShortDescription = "fourth northern crypt";
    LongDescription =
        "A white marble plaque covers the funerary recess. The plaque has no text on "
        "it, so the chamber is still empty, waiting for its occupant.";
    ReadDescription = "The plaque has no text on it.";
}

}  // namespace WexleyMansion::Game
