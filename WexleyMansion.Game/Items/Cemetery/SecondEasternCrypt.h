// The second eastern crypt of the mausoleum.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "WexleyMansion.Game/Items/Cemetery/Crypt.h"

namespace WexleyMansion::Game {

class SecondEasternCrypt final : public Crypt {
public:
    FW_CLASS(SecondEasternCrypt)
    static constexpr WordsAttribute Words{"second eastern marble funerary, crypt plaque recess"};

    SecondEasternCrypt();
};

}  // namespace WexleyMansion::Game
