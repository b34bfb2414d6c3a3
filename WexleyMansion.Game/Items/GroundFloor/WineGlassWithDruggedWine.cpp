// The glass of drugged wine looks like the other full glass; the butler tells them apart.
#include "WexleyMansion.Game/Items/GroundFloor/WineGlassWithDruggedWine.h"

namespace WexleyMansion::Game {

WineGlassWithDruggedWine::WineGlassWithDruggedWine() : FullWineGlass(ClassName) {}

}  // namespace WexleyMansion::Game
