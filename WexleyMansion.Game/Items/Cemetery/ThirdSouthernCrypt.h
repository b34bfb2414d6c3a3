// The third southern crypt of the mausoleum.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "WexleyMansion.Game/Items/Cemetery/Crypt.h"

namespace WexleyMansion::Game {

class ThirdSouthernCrypt final : public Crypt {
public:
    FW_CLASS(ThirdSouthernCrypt)
    static constexpr WordsAttribute Words{"third southern marble funerary, crypt plaque recess"};

    ThirdSouthernCrypt();
};

}  // namespace WexleyMansion::Game
