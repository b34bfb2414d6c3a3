// The plaque of the second eastern crypt: a name and years for each person buried there.
#include "WexleyMansion.Game/Items/Cemetery/SecondEasternCrypt.h"

namespace WexleyMansion::Game {

SecondEasternCrypt::SecondEasternCrypt() : Crypt(ClassName)
{
    ShortDescription = "second eastern crypt";
    ReadDescription =
        "{white}Alistair Wexley{}\n$\n{yellow}1952 - 2008{}\n\n{white}Belle "
        "Wexley{}\n$\n{yellow}1953 - 2012{}";
}

}  // namespace WexleyMansion::Game
