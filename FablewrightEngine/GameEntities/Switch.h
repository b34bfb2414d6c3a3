// An on/off switch; the game overrides its hooks to make turning it do something.
#pragma once

#include <string>

#include "FablewrightEngine/GameEntities/Item.h"

namespace FablewrightEngine {

class Switch : public Item {
public:
    FW_CLASS(Switch)

    // Fixed, not listed, and off.
    explicit Switch(std::string internalId);

    bool OnPush() override;
    bool OnPull() override;
    bool OnUse() override;
    bool OnFlip() override;
    bool OnTurnOn() override;
    bool OnTurnOff() override;
    bool OnTurn() override;

    // Each change of state calls exactly one of these, after its message.
    virtual void AfterTurnedOn();
    virtual void AfterTurnedOff();
};

}  // namespace FablewrightEngine
