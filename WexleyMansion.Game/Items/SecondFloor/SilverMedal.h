// The maid's lost medal, cleaned.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Item.h"

namespace WexleyMansion::Game {

// An Item with only its descriptions; ToothBrush::CleanMedal finds it through the game state and
// swaps it in for the dirty medal.
class SilverMedal final : public FablewrightEngine::Item {
public:
    FW_CLASS(SilverMedal)
    static constexpr WordsAttribute Words{"shiny silver, medal"};

    SilverMedal();
};

}  // namespace WexleyMansion::Game
