// The plaque of the first southern crypt: a name and years for each person buried there.
#include "WexleyMansion.Game/Items/Cemetery/FirstSouthernCrypt.h"

namespace WexleyMansion::Game {

FirstSouthernCrypt::FirstSouthernCrypt() : Crypt(ClassName)
{
    ShortDescription = "first southern crypt";
    ReadDescription =
        "{white}Reginald Wexley{}\n$\n{yellow}1872 - 1948{}\n\n{white}Elizabeth-Rose "
        "Wexley{}\n$\n{yellow}1881 - 1972{}";
}

}  // namespace WexleyMansion::Game
