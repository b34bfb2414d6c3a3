// The open wall panel in the music room, hidden until the sconces open it.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Prop.h"

namespace WexleyMansion::Game {

class SecretPassageProp final : public FablewrightEngine::Prop {
public:
    FW_CLASS(SecretPassageProp)
    static constexpr WordsAttribute Words{"secret, passage"};

    SecretPassageProp();
};

}  // namespace WexleyMansion::Game
