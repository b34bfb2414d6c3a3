// The plaque of the fifth southern crypt: a name and years for each person buried there.
#include "WexleyMansion.Game/Items/Cemetery/FifthSouthernCrypt.h"

namespace WexleyMansion::Game {

FifthSouthernCrypt::FifthSouthernCrypt() : Crypt(ClassName)
{
    ShortDescription = "fifth southern crypt";
    ReadDescription = "{white}Daniel Wexley{}\n$\n{yellow}1965 - 2012{}";
}

}  // namespace WexleyMansion::Game
