// What the ten brass candle sconces of the music room share: their look, and the check of which
// of them are pulled, which opens and closes the secret wall panel.
#pragma once

#include <string>

#include "FablewrightEngine/GameEntities/Pullable.h"

namespace WexleyMansion::Game {

class BaseCandleHolder : public FablewrightEngine::Pullable {
public:
    FW_CLASS(BaseCandleHolder)

    std::string GetDescription() const override;

    void AfterPulled() override;
    void AfterPushed() override;

    // Reads every sconce, not only the one just moved, so the panel always follows the wall.
    void CheckCombination();

protected:
    explicit BaseCandleHolder(std::string internalId);
};

}  // namespace WexleyMansion::Game
