// The plaque of the third northern crypt, which has no name on it yet.
#include "WexleyMansion.Game/Items/Cemetery/ThirdNorthernCrypt.h"

namespace WexleyMansion::Game {

ThirdNorthernCrypt::ThirdNorthernCrypt() : Crypt(ClassName)
{
    ShortDescription = "third northern crypt";
    LongDescription =
        "A white marble plaque covers the funerary recess. The plaque has no text on "
        "it, so the chamber is still empty, waiting for its occupant.";
    ReadDescription = "The plaque has no text on it.";
}

}  // namespace WexleyMansion::Game
