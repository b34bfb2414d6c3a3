// The fifth southern crypt of the mausoleum.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "WexleyMansion.Game/Items/Cemetery/Crypt.h"

namespace WexleyMansion::Game {

class FifthSouthernCrypt final : public Crypt {
public:
    FW_CLASS(FifthSouthernCrypt)
    static constexpr WordsAttribute Words{"fifth southern marble funerary, crypt plaque recess"};

    FifthSouthernCrypt();
};

}  // namespace WexleyMansion::Game
