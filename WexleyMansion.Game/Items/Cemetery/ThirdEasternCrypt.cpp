// The plaque of the third eastern crypt: a name and years for each person buried there.
#include "WexleyMansion.Game/Items/Cemetery/ThirdEasternCrypt.h"

namespace WexleyMansion::Game {

ThirdEasternCrypt::ThirdEasternCrypt() : Crypt(ClassName)
{
    ShortDescription = "third eastern crypt";
    ReadDescription =
        "{white}Deacon Wexley{}\n$\n{yellow}1954 - 1956{}\n\nMay his young spirit live forever.";
}

}  // namespace WexleyMansion::Game
