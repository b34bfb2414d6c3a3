// The dog in front of the shed, which will not give up the shovel until it gets meat.
#pragma once

#include <string>

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Actor.h"

namespace WexleyMansion::Game {

class Dog final : public FablewrightEngine::Actor {
public:
    FW_CLASS(Dog)
    static constexpr WordsAttribute Words{"dog"};

    Dog();

    // "ShovelChewing" lets the chewing remark be made again.
    void OnEvent(const std::string& name) override;
    // It growls at anyone who reaches for what it holds.
    void RefuseRemoveContent(FablewrightEngine::Item& item) override;
    // It takes meat, and drops the shovel for it.
    bool CanAccept(FablewrightEngine::Item& item) override;
    void Accept(FablewrightEngine::Item& item) override;
    // While it has the shovel, it is seen chewing on it, at most once every few turns.
    void OnIdle() override;
};

}  // namespace WexleyMansion::Game
