// The silver key's descriptions.
#include "WexleyMansion.Game/Items/SecondFloor/MasterBedroomKey.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

MasterBedroomKey::MasterBedroomKey() : Key(ClassName)
{
    ShortDescription = "silver key";
    LongDescription = "A silver key that has the words {white}Master bedroom{} engraved into it.";
    // Picking it up scores 2, against 1 for the terrace and tower keys; MasterBedroomDoor names
    // this class as its key.
    ScoreForPickingUp = 2;
}

}  // namespace WexleyMansion::Game
