// The dial on the tower safe's door; its combination comes from the journal and the crypts.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Dial.h"

namespace WexleyMansion::Game {

class SafeDial final : public FablewrightEngine::Dial {
public:
    FW_CLASS(SafeDial)
    static constexpr WordsAttribute Words{"safe, dial"};

    SafeDial();

    void OnUnlockedWithCombination() override;
};

}  // namespace WexleyMansion::Game
