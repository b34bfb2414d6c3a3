// The rope at the front door that rings the bell and brings the butler to open the door.
#pragma once

#include <string>

#include "FablewrightEngine/GameEntities/Prop.h"

namespace WexleyMansion::Game {

// The world builder gives its words: the rope is called by more names than a class should fix.
class MansionDoorBell final : public FablewrightEngine::Prop {
public:
    FW_CLASS(MansionDoorBell)

    MansionDoorBell();

    bool OnPull() override;
    bool OnUse() override;
    void OnEvent(const std::string& name) override;
};

}  // namespace WexleyMansion::Game
