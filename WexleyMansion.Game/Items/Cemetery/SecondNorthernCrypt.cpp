// The plaque of the second northern crypt: a name and years for each person buried there.
#include "WexleyMansion.Game/Items/Cemetery/SecondNorthernCrypt.h"

namespace WexleyMansion::Game {

SecondNorthernCrypt::SecondNorthernCrypt() : Crypt(ClassName)
{
    ShortDescription = "second northern crypt";
    ReadDescription =
        "{white}Abraham Wexley{}\n$\n{yellow}1908 - 1957{}\n\n{white}Hazel Scarlett "
        "Wexley{}\n$\n{yellow}1914 - 1985{}\n\nIn loving memory.";
}

}  // namespace WexleyMansion::Game
