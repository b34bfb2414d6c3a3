// The plaque of the third southern crypt: a name and years for each person buried there.
#include "WexleyMansion.Game/Items/Cemetery/ThirdSouthernCrypt.h"

namespace WexleyMansion::Game {

ThirdSouthernCrypt::ThirdSouthernCrypt() : Crypt(ClassName)
{
    ShortDescription = "third southern crypt";
    ReadDescription = "{white}Aleena Wexley{}\n$\n{yellow}1873 - ????{}";
}

}  // namespace WexleyMansion::Game
