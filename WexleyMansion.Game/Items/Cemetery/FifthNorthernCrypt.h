// The fifth northern crypt of the mausoleum, the lord's own and the only one that opens.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "WexleyMansion.Game/Items/Cemetery/Crypt.h"

namespace WexleyMansion::Game {

class FifthNorthernCrypt final : public Crypt {
public:
    FW_CLASS(FifthNorthernCrypt)
    static constexpr WordsAttribute Words{"fifth northern marble funerary, crypt plaque recess"};

    FifthNorthernCrypt();

    bool OnForceWith(Item& indirectObject) override;
};

}  // namespace WexleyMansion::Game
