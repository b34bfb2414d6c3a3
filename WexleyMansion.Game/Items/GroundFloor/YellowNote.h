// The yellow post-it note on the library's notice board, which gives the fuse box's code.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/ReadableProp.h"

namespace WexleyMansion::Game {

class YellowNote final : public FablewrightEngine::ReadableProp {
public:
    FW_CLASS(YellowNote)
    static constexpr WordsAttribute Words{"yellow post-it,note"};

    YellowNote();

    // Shows the note; the first reading scores.
    bool OnRead() override;
};

}  // namespace WexleyMansion::Game
