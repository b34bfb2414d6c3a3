// The cellar's light switch: dead until the burned-out breaker is replaced, then it lights the
// four cellar rooms.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Lightswitch.h"

namespace WexleyMansion::Game {

class CellarLightSwitch final : public FablewrightEngine::Lightswitch {
public:
    FW_CLASS(CellarLightSwitch)
    static constexpr WordsAttribute Words{"cellar light, switch lightswitch light"};

    CellarLightSwitch();

    bool OnTurnOn() override;
    bool OnTurnOff() override;
    void AfterTurnedOn() override;
    void AfterTurnedOff() override;

private:
    bool HasPower() const;
};

}  // namespace WexleyMansion::Game
