// The workshop's fuse box: locked by its keypad, opened and closed by hand.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Prop.h"

namespace WexleyMansion::Game {

class CircuitBreakerBox final : public FablewrightEngine::Prop {
public:
    FW_CLASS(CircuitBreakerBox)
    static constexpr WordsAttribute Words{"circuit breaker,box"};

    CircuitBreakerBox();

    void Describe(bool byVerb) override;
    bool OnOpen() override;
    bool OnClose() override;
};

}  // namespace WexleyMansion::Game
