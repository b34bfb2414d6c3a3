// The kitchen cup with the soap dissolved in it: the lubricant for the glass cabinet's hinges.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Item.h"

namespace WexleyMansion::Game {

class GlassCabinet;

class CupOfSoapWater final : public FablewrightEngine::Item {
public:
    FW_CLASS(CupOfSoapWater)
    static constexpr WordsAttribute Words{"soap soapy water porcelain, cup water"};

    CupOfSoapWater();

    bool OnUseWith(Item& indirectObject) override;
    bool OnPourInto(Item& indirectObject) override;
    bool OnPourOnto(Item& indirectObject) override;
    bool OnFillFrom(Item& indirectObject) override;

    // Frees the cabinet's hinges and uses up the soap water: the empty cup takes its place.
    void Lubricate(GlassCabinet& cabinet);

private:
    bool Pour(Item& target, const char* preposition);
};

}  // namespace WexleyMansion::Game
