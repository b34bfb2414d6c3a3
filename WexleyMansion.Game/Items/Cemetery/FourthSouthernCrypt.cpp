// The plaque of the fourth southern crypt: a name and years for each person buried there.
#include "WexleyMansion.Game/Items/Cemetery/FourthSouthernCrypt.h"

namespace WexleyMansion::Game {

FourthSouthernCrypt::FourthSouthernCrypt() : Crypt(ClassName)
{
    ShortDescription = "fourth southern crypt";
    ReadDescription = "{white}Barnaby Wexley{}\n$\n{yellow}1863 - 2017{}";
}

}  // namespace WexleyMansion::Game
