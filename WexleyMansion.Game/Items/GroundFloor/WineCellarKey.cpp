// The wine-cellar key.
#include "WexleyMansion.Game/Items/GroundFloor/WineCellarKey.h"

namespace WexleyMansion::Game {

WineCellarKey::WineCellarKey() : Key(ClassName)
{
    ShortDescription = "wine cellar key";
    // The {white} markup colours the engraved words, as {yellow} does in other texts.
    LongDescription = "A brass key with the words {white}wine cellar{} engraved into it.";
    ScoreForPickingUp = 1;
}

}  // namespace WexleyMansion::Game
