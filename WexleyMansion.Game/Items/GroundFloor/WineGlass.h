// The salon's wine glass while it is empty; a bottle poured into it swaps in a full glass.
#pragma once

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Item.h"

namespace WexleyMansion::Game {

class WineGlass final : public FablewrightEngine::Item {
public:
    FW_CLASS(WineGlass)
    static constexpr WordsAttribute Words{"wine,glass"};
    // What the player sees of every glass, empty or full, since they look alike.
    static constexpr const char* Text = "A nice and tall wine glass, perfect for serving wine.";

    WineGlass();

    bool OnFillFrom(Item& indirectObject) override;
    bool OnFillWith(Item& indirectObject) override;

private:
    bool FillFrom(Item& bottle, bool with);
};

// Whether the object is one of the three glasses, empty or full.
bool IsAnyWineGlass(const FablewrightEngine::Item& item);

}  // namespace WexleyMansion::Game
