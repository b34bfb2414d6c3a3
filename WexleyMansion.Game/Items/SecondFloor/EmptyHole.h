// The hole in the music room's wall where the fourth sconce belongs.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Prop.h"

namespace WexleyMansion::Game {

class EmptyHole final : public FablewrightEngine::Prop {
public:
    FW_CLASS(EmptyHole)
    static constexpr WordsAttribute Words{"empty, hole"};

    EmptyHole();
};

}  // namespace WexleyMansion::Game
