// The plaque of the first eastern crypt: a name and years for each person buried there.
#include "WexleyMansion.Game/Items/Cemetery/FirstEasternCrypt.h"

namespace WexleyMansion::Game {

FirstEasternCrypt::FirstEasternCrypt() : Crypt(ClassName)
{
    ShortDescription = "first eastern crypt";
    ReadDescription =
        "{white}Myla Wexley{}\n$\n{yellow}1932 - 2010{}\n\nAunt Myla was the kindest person we "
        "knew.";
}

}  // namespace WexleyMansion::Game
