// The root cellar's pile of potatoes and the small sack once it is filled from it.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Prop.h"

namespace WexleyMansion::Game {

class Potatoes final : public FablewrightEngine::Prop {
public:
    FW_CLASS(Potatoes)
    static constexpr WordsAttribute Words{"potato potatoes"};

    Potatoes();

    bool OnTake() override;
    bool OnPutInto(Item& indirectObject) override;
};

}  // namespace WexleyMansion::Game
