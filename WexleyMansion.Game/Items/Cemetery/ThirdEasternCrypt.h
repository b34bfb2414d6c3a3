// The third eastern crypt of the mausoleum.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "WexleyMansion.Game/Items/Cemetery/Crypt.h"

namespace WexleyMansion::Game {

class ThirdEasternCrypt final : public Crypt {
public:
    FW_CLASS(ThirdEasternCrypt)
    static constexpr WordsAttribute Words{"third eastern marble funerary, crypt plaque recess"};

    ThirdEasternCrypt();
};

}  // namespace WexleyMansion::Game
