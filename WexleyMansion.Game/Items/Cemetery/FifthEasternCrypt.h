// The fifth eastern crypt of the mausoleum.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "WexleyMansion.Game/Items/Cemetery/Crypt.h"

namespace WexleyMansion::Game {

class FifthEasternCrypt final : public Crypt {
public:
    FW_CLASS(FifthEasternCrypt)
    static constexpr WordsAttribute Words{"fifth eastern marble funerary, crypt plaque recess"};

    FifthEasternCrypt();
};

}  // namespace WexleyMansion::Game
