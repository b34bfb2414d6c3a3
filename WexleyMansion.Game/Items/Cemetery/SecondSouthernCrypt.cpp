// The plaque of the second southern crypt: a name and years for each person buried there.
#include "WexleyMansion.Game/Items/Cemetery/SecondSouthernCrypt.h"

namespace WexleyMansion::Game {

SecondSouthernCrypt::SecondSouthernCrypt() : Crypt(ClassName)
{
    ShortDescription = "second southern crypt";
    ReadDescription =
        "{white}Elijah Wexley{}\n$\n{yellow}1840 - 1930{}\n\n{white}Hattie "
        "Wexley{}\n$\n{yellow}1850 - 1932{}";
}

}  // namespace WexleyMansion::Game
