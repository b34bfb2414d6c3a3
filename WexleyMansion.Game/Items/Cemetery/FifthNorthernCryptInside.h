// The hidden chamber behind the fifth northern crypt's plaque; closed until the plaque is forced.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Container.h"

namespace WexleyMansion::Game {

class FifthNorthernCryptInside final : public FablewrightEngine::Container {
public:
    FW_CLASS(FifthNorthernCryptInside)
    // The player names the crypt, never the chamber: its contents are reached once it is open.
    static constexpr WordsAttribute Words = WordsAttribute::None();

    FifthNorthernCryptInside();
};

}  // namespace WexleyMansion::Game
