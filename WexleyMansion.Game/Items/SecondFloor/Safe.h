// The metallic safe in the tower, which holds the will.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Container.h"

namespace WexleyMansion::Game {

class Safe final : public FablewrightEngine::Container {
public:
    FW_CLASS(Safe)
    static constexpr WordsAttribute Words{"metallic,safe"};

    Safe();
};

}  // namespace WexleyMansion::Game
