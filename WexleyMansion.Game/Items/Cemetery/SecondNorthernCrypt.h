// The second northern crypt of the mausoleum.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "WexleyMansion.Game/Items/Cemetery/Crypt.h"

namespace WexleyMansion::Game {

class SecondNorthernCrypt final : public Crypt {
public:
    FW_CLASS(SecondNorthernCrypt)
    static constexpr WordsAttribute Words{"second northern marble funerary, crypt plaque recess"};

    SecondNorthernCrypt();
};

}  // namespace WexleyMansion::Game
