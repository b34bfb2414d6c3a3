// The maid's lost medal, too dirty to be recognised; the toothbrush cleans it.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Item.h"

namespace WexleyMansion::Game {

class DirtySilverMedal final : public FablewrightEngine::Item {
public:
    FW_CLASS(DirtySilverMedal)
    static constexpr WordsAttribute Words{"dirty silver, medal"};

    DirtySilverMedal();

    bool OnClean() override;
    bool OnCleanWith(Item& indirectObject) override;
};

}  // namespace WexleyMansion::Game
