// The glass of plain wine has the full glass's behaviour and nothing of its own.
#include "WexleyMansion.Game/Items/GroundFloor/WineGlassWithWine.h"

namespace WexleyMansion::Game {

WineGlassWithWine::WineGlassWithWine() : FullWineGlass(ClassName) {}

}  // namespace WexleyMansion::Game
