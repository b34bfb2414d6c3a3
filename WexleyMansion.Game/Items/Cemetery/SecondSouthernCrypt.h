// The second southern crypt of the mausoleum.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "WexleyMansion.Game/Items/Cemetery/Crypt.h"

namespace WexleyMansion::Game {

class SecondSouthernCrypt final : public Crypt {
public:
    FW_CLASS(SecondSouthernCrypt)
    static constexpr WordsAttribute Words{"second southern marble funerary, crypt plaque recess"};

    SecondSouthernCrypt();
};

}  // namespace WexleyMansion::Game
