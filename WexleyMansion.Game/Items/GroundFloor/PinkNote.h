// The pink post-it note on the library's notice board.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/ReadableProp.h"

namespace WexleyMansion::Game {

class PinkNote final : public FablewrightEngine::ReadableProp {
public:
    FW_CLASS(PinkNote)
    static constexpr WordsAttribute Words{"pink post-it,note"};

    PinkNote();
};

}  // namespace WexleyMansion::Game
