// The glass cabinet's rusty hinges, which want lubricating before the cabinet opens.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Prop.h"

namespace WexleyMansion::Game {

class GlassCabinetHinge final : public FablewrightEngine::Prop {
public:
    FW_CLASS(GlassCabinetHinge)
    static constexpr WordsAttribute Words{"glass cabinet,hinge hinges"};

    GlassCabinetHinge();

    bool OnLubricate() override;
    bool OnLubricateWith(Item& indirectObject) override;
};

}  // namespace WexleyMansion::Game
