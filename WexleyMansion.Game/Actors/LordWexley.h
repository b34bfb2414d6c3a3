// Lord Wexley himself, found alive in his bedroom.
#pragma once

#include <string>

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Actor.h"

namespace WexleyMansion::Game {

class LordWexley final : public FablewrightEngine::Actor {
public:
    FW_CLASS(LordWexley)
    static constexpr WordsAttribute Words{"lord, wexley lord"};

    // His first conversation is worth points.
    LordWexley();

    // A name, not a thing: texts call him "Lord Wexley", never "the Lord Wexley".
    std::string TheDesc() const override;
};

}  // namespace WexleyMansion::Game
