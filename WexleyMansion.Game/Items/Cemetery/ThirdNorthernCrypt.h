// The third northern crypt of the mausoleum.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "WexleyMansion.Game/Items/Cemetery/Crypt.h"

namespace WexleyMansion::Game {

class ThirdNorthernCrypt final : public Crypt {
public:
    FW_CLASS(ThirdNorthernCrypt)
    static constexpr WordsAttribute Words{"third northern marble funerary, crypt plaque recess"};

    ThirdNorthernCrypt();
};

}  // namespace WexleyMansion::Game
