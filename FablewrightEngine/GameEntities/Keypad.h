// A keypad: locked until the player enters its code on it.
#pragma once

#include <string>

#include "FablewrightEngine/GameEntities/Prop.h"

namespace FablewrightEngine {

class Keypad : public Prop {
public:
    FW_CLASS(Keypad)

    // Fixed, not listed, lockable and locked.
    explicit Keypad(std::string internalId);

    // The digits that unlock the keypad, compared exactly with what is entered.
    std::string Code;

    bool OnUse() override;
    bool OnEnterOn(const std::string& whatIsEntered) override;
    bool OnEnterInto(const std::string& whatIsEntered) override;

    // Called when the right code is entered, while the keypad is still locked.
    virtual void OnUnlockedWithCode();
};

}  // namespace FablewrightEngine
