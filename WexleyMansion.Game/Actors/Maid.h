// The maid, who wanders the ground floor and trades the secret of the butler's room for her
// lost medal.
#pragma once

#include "FablewrightEngine/GameEntities/WanderingActor.h"

namespace WexleyMansion::Game {

class Maid final : public FablewrightEngine::WanderingActor {
public:
    FW_CLASS(Maid)

    // Her words come from the call that creates her; she starts wandering at once.
    Maid();

    // She takes her medal back once it has been cleaned.
    bool CanAccept(FablewrightEngine::Item& item) override;
    void Accept(FablewrightEngine::Item& item) override;
    // The dirty medal gets an answer of its own.
    void Refuse(FablewrightEngine::Item& item) override;
    // Now and then she is seen cleaning.
    void OnIdle() override;
};

}  // namespace WexleyMansion::Game
