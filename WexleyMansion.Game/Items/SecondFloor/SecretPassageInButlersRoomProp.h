// The butler's room's side of the secret passage, always in view.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Prop.h"

namespace WexleyMansion::Game {

class SecretPassageInButlersRoomProp final : public FablewrightEngine::Prop {
public:
    FW_CLASS(SecretPassageInButlersRoomProp)
    static constexpr WordsAttribute Words{"secret, passage"};

    SecretPassageInButlersRoomProp();
};

}  // namespace WexleyMansion::Game
