// The wine glass filled from the plain bottle.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "WexleyMansion.Game/Items/GroundFloor/FullWineGlass.h"

namespace WexleyMansion::Game {

class WineGlassWithWine final : public FullWineGlass {
public:
    FW_CLASS(WineGlassWithWine)
    static constexpr WordsAttribute Words{"wine,glass"};

    WineGlassWithWine();
};

}  // namespace WexleyMansion::Game
