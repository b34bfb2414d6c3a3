// A water tap: fixed scenery that containers are filled from; it explains itself when someone
// tries to open or close it.
#pragma once

#include <string>

#include "FablewrightEngine/GameEntities/Prop.h"

namespace FablewrightEngine {

class WaterTap : public Prop {
public:
    FW_CLASS(WaterTap)

    explicit WaterTap(std::string internalId);

    bool OnOpen() override;
    bool OnClose() override;
};

}  // namespace FablewrightEngine
