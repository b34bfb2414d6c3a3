// The ivory key's descriptions.
#include "WexleyMansion.Game/Items/SecondFloor/TowerKey.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

TowerKey::TowerKey() : Key(ClassName)
{
    ShortDescription = "small ivory key";
    LongDescription =
        "A small ivory key. It has a small etched image of a tall structure, maybe a tower.";
    // Picking it up scores 1, like the terrace key; TowerDoor names this class as its key.
    ScoreForPickingUp = 1;
}

}  // namespace WexleyMansion::Game
