// The spare circuit breaker from the pantry, which restores the cellar's power.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Item.h"

namespace WexleyMansion::Game {

class CircuitBreakerBox;

class CircuitBreaker final : public FablewrightEngine::Item {
public:
    FW_CLASS(CircuitBreaker)
    static constexpr WordsAttribute Words{"circuit, breaker"};

    CircuitBreaker();

    bool OnUseWith(Item& indirectObject) override;
    bool OnPutInto(Item& indirectObject) override;
    bool OnReplace() override;
    bool OnFix() override;

    void FixCircuitBreaker(CircuitBreakerBox& cbb);

private:
    bool IsPlayerInWorkshop() const;
};

}  // namespace WexleyMansion::Game
