// The locked gate between the south garden and the cemetery.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Door.h"

namespace WexleyMansion::Game {

class GardenGate final : public FablewrightEngine::Door {
public:
    FW_CLASS(GardenGate)
    static constexpr WordsAttribute Words{"tall green garden, gate"};

    GardenGate();

    bool OnExamine() override;
    bool OnLookAt() override;
    bool OnOpen() override;
    bool OnUnlockWith(Item& withObject) override;
    bool OnUnlock() override;

private:
    // Noticing the gate lets the player ask the gardener about its key.
    void NoticeGate();
};

}  // namespace WexleyMansion::Game
