// The worn bar of soap from the toilet, which dissolves in the cup of water.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Item.h"

namespace WexleyMansion::Game {

class CupOfWater;

class SmallSoapBar final : public FablewrightEngine::Item {
public:
    FW_CLASS(SmallSoapBar)
    static constexpr WordsAttribute Words{"thin small,soap soapbar bar"};

    SmallSoapBar();

    bool OnUseWith(Item& indirectObject) override;
    bool OnPutInto(Item& indirectObject) override;

    // The cup of water becomes the cup of soap water and the soap bar is used up.
    void PutSoapBarIntoWaterCup(CupOfWater& waterCup);
};

}  // namespace WexleyMansion::Game
