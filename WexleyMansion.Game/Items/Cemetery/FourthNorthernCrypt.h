// The fourth northern crypt of the mausoleum.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "WexleyMansion.Game/Items/Cemetery/Crypt.h"

namespace WexleyMansion::Game {

class FourthNorthernCrypt final : public Crypt {
public:
    FW_CLASS(FourthNorthernCrypt)
    static constexpr WordsAttribute Words{"fourth northern marble funerary, crypt plaque recess"};

    FourthNorthernCrypt();
};

}  // namespace WexleyMansion::Game
