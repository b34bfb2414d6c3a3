// The wine glass filled from the drugged bottle: the one that puts the butler to sleep.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "WexleyMansion.Game/Items/GroundFloor/FullWineGlass.h"

namespace WexleyMansion::Game {

class WineGlassWithDruggedWine final : public FullWineGlass {
public:
    FW_CLASS(WineGlassWithDruggedWine)
    static constexpr WordsAttribute Words{"wine,glass"};

    WineGlassWithDruggedWine();
};

}  // namespace WexleyMansion::Game
