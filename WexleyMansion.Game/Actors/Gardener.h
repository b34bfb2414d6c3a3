// The old gardener, who wants seeds and potatoes and gives the shed key only to his lord.
#pragma once

#include <string>

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Actor.h"

namespace WexleyMansion::Game {

class Gardener final : public FablewrightEngine::Actor {
public:
    FW_CLASS(Gardener)
    static constexpr WordsAttribute Words{"old, gardener"};

    Gardener();

    // "GiveShedKey", sent by his conversation, hands the shed key over once.
    void OnEvent(const std::string& name) override;
    // He takes the carrot seeds and the sack of potatoes.
    bool CanAccept(FablewrightEngine::Item& item) override;
    void Accept(FablewrightEngine::Item& item) override;
};

}  // namespace WexleyMansion::Game
