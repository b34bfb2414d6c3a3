// The bronze key's descriptions.
#include "WexleyMansion.Game/Items/SecondFloor/TerraceKey.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

TerraceKey::TerraceKey() : Key(ClassName)
{
    ShortDescription = "small bronze key";
    LongDescription =
        "A small bronze key that has a small tag attached, which reads {white}Terrace{} on it.";
    // Picking it up scores 1, half the silver key's 2; its description and its keywords both carry
    // the word terrace.
    ScoreForPickingUp = 1;
}

}  // namespace WexleyMansion::Game
