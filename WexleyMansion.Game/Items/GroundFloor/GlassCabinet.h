// The dining hall's locked glass display cabinet, whose stuck hinges keep the carving knife in.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Container.h"

namespace WexleyMansion::Game {

class GlassCabinet final : public FablewrightEngine::Container {
public:
    FW_CLASS(GlassCabinet)
    static constexpr WordsAttribute Words{"wood wooden glass display, cabinet"};

    // Locked and closed, with no key: only lubricating its hinges unlocks it.
    GlassCabinet();

    bool OnOpen() override;
};

}  // namespace WexleyMansion::Game
