// The keypad on the fuse box; the code from the library's yellow note unlocks the box.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Keypad.h"

namespace WexleyMansion::Game {

class CircuitBreakerKeypad final : public FablewrightEngine::Keypad {
public:
    FW_CLASS(CircuitBreakerKeypad)
    static constexpr WordsAttribute Words{"circuit breaker box, keypad pad"};

    // Must agree with the digits written on the yellow note.
    static constexpr const char* BoxCode = "305762";

    CircuitBreakerKeypad();

    void OnUnlockedWithCode() override;
};

}  // namespace WexleyMansion::Game
