// The plaque of the first northern crypt: a name and years for each person buried there.
#include "WexleyMansion.Game/Items/Cemetery/FirstNorthernCrypt.h"

namespace WexleyMansion::Game {

FirstNorthernCrypt::FirstNorthernCrypt() : Crypt(ClassName)
{
    ShortDescription = "first northern crypt";
    ReadDescription =
        "{white}Matthew Wexley{}\n$\n{yellow}1911 - 1944{}\n$\nDied in the service of his country "
        "in France.";
}

}  // namespace WexleyMansion::Game
