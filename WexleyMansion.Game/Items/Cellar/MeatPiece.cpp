// The piece of meat has no handlers of its own: the dog acts on it.
#include "WexleyMansion.Game/Items/Cellar/MeatPiece.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

MeatPiece::MeatPiece() : Item(ClassName)
{
    ShortDescription = "piece of meat";
    LongDescription = "A piece of raw meat, salted.";
}

}  // namespace WexleyMansion::Game
