// The first eastern crypt of the mausoleum.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "WexleyMansion.Game/Items/Cemetery/Crypt.h"

namespace WexleyMansion::Game {

class FirstEasternCrypt final : public Crypt {
public:
    FW_CLASS(FirstEasternCrypt)
    static constexpr WordsAttribute Words{"first eastern marble funerary, crypt plaque recess"};

    FirstEasternCrypt();
};

}  // namespace WexleyMansion::Game
