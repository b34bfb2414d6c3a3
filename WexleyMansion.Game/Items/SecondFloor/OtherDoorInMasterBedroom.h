// The barred oak door in the master bedroom, which the lord will not let anyone open.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Door.h"

namespace WexleyMansion::Game {

class OtherDoorInMasterBedroom final : public FablewrightEngine::Door {
public:
    FW_CLASS(OtherDoorInMasterBedroom)
    static constexpr WordsAttribute Words{"oak, door"};

    OtherDoorInMasterBedroom();

    bool OnOpen() override;
};

}  // namespace WexleyMansion::Game
