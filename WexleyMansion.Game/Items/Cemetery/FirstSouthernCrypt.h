// The first southern crypt of the mausoleum.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "WexleyMansion.Game/Items/Cemetery/Crypt.h"

namespace WexleyMansion::Game {

class FirstSouthernCrypt final : public Crypt {
public:
    FW_CLASS(FirstSouthernCrypt)
    static constexpr WordsAttribute Words{"first southern marble funerary, crypt plaque recess"};

    FirstSouthernCrypt();
};

}  // namespace WexleyMansion::Game
