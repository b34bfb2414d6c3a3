// The plaque of the fifth eastern crypt: a name and years for each person buried there.
#include "WexleyMansion.Game/Items/Cemetery/FifthEasternCrypt.h"

namespace WexleyMansion::Game {

FifthEasternCrypt::FifthEasternCrypt() : Crypt(ClassName)
{
    ShortDescription = "fifth eastern crypt";
    ReadDescription = "{white}Freddy Wexley{}\n$\n{yellow}1937 - 2018{}";
}

}  // namespace WexleyMansion::Game
