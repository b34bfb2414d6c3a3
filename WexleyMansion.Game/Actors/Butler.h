// The butler, who guards the stairs until a glass of drugged wine puts him to sleep.
#pragma once

#include <string>

#include "FablewrightEngine/GameEntities/Actor.h"

namespace WexleyMansion::Game {

class Butler final : public FablewrightEngine::Actor {
public:
    FW_CLASS(Butler)

    // His words come from the call that creates him.
    Butler();

    // Asleep, he is described lying on the floor.
    std::string GetDescription() const override;
    // "sleeping butler" once he is asleep.
    std::string GetShortDescription() const override;
    // Asleep, he only snores; awake, he talks.
    bool OnTalkTo() override;
    bool OnTalkWith() override;
    // "Drunk" lets him drink again; "Drugged" puts him to sleep for good.
    void OnEvent(const std::string& name) override;
    // He takes a full glass of wine, drugged or not.
    bool CanAccept(FablewrightEngine::Item& item) override;
    void Accept(FablewrightEngine::Item& item) override;
    // The first turn in his company hints at talking to him; later ones, at random, a remark.
    void OnIdle() override;

private:
    bool IsDrugged() const;
};

}  // namespace WexleyMansion::Game
