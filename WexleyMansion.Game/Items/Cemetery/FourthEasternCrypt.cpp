// The plaque of the fourth eastern crypt: a name and years for each person buried there.
#include "WexleyMansion.Game/Items/Cemetery/FourthEasternCrypt.h"

namespace WexleyMansion::Game {

FourthEasternCrypt::FourthEasternCrypt() : Crypt(ClassName)
{
    ShortDescription = "fourth eastern crypt";
    ReadDescription =
        "{white}Meredith Wexley{}\n$\n{yellow}1934 - 1999{}\n\n{white}Zachary "
        "Wexley{}\n$\n{yellow}1928 - 2001{}";
}

}  // namespace WexleyMansion::Game
