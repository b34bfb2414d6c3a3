// The industrial hair dryer in the second-floor bathroom, which warms the journal.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Prop.h"

namespace WexleyMansion::Game {

class Hairdryer final : public FablewrightEngine::Prop {
public:
    FW_CLASS(Hairdryer)
    static constexpr WordsAttribute Words{"hair, dryer"};

    Hairdryer();

    bool OnUse() override;
    bool OnUseOn(Item& indirectObject) override;
    bool OnUseWith(Item& indirectObject) override;
};

}  // namespace WexleyMansion::Game
