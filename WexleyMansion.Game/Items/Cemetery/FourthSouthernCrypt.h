// The fourth southern crypt of the mausoleum.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "WexleyMansion.Game/Items/Cemetery/Crypt.h"

namespace WexleyMansion::Game {

class FourthSouthernCrypt final : public Crypt {
public:
    FW_CLASS(FourthSouthernCrypt)
    static constexpr WordsAttribute Words{"fourth southern marble funerary, crypt plaque recess"};

    FourthSouthernCrypt();
};

}  // namespace WexleyMansion::Game
