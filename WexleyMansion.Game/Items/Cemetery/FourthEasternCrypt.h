// The fourth eastern crypt of the mausoleum.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "WexleyMansion.Game/Items/Cemetery/Crypt.h"

namespace WexleyMansion::Game {

class FourthEasternCrypt final : public Crypt {
public:
    FW_CLASS(FourthEasternCrypt)
    static constexpr WordsAttribute Words{"fourth eastern marble funerary, crypt plaque recess"};

    FourthEasternCrypt();
};

}  // namespace WexleyMansion::Game
