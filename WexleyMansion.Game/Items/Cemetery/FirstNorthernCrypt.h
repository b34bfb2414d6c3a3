// The first northern crypt of the mausoleum.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "WexleyMansion.Game/Items/Cemetery/Crypt.h"

namespace WexleyMansion::Game {

class FirstNorthernCrypt final : public Crypt {
public:
    FW_CLASS(FirstNorthernCrypt)
    static constexpr WordsAttribute Words{"first northern marble funerary, crypt plaque recess"};

    FirstNorthernCrypt();
};

}  // namespace WexleyMansion::Game
