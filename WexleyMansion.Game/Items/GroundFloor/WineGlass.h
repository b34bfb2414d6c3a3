// The salon's wine glass, empty or filled with plain or drugged wine from the cellar's bottles.
#pragma once

#include <string>

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Item.h"

namespace WexleyMansion::Game {

class WineGlass final : public FablewrightEngine::Item {
public:
    FW_CLASS(WineGlass)
    static constexpr WordsAttribute Words{"wine,glass"};

    WineGlass();

    bool OnFillFrom(Item& indirectObject) override;
    bool OnFillWith(Item& indirectObject) override;

private:
    bool FillFrom(Item& bottle, bool with);
};

// What the two full glasses share: the player cannot tell them apart, and neither takes more.
class FullWineGlass : public FablewrightEngine::Item {
public:
    bool OnFillFrom(Item& indirectObject) override;
    bool OnFillWith(Item& indirectObject) override;

protected:
    explicit FullWineGlass(std::string internalId);
};

class WineGlassWithWine final : public FullWineGlass {
public:
    FW_CLASS(WineGlassWithWine)
    static constexpr WordsAttribute Words{"wine,glass"};

    WineGlassWithWine();
};

class WineGlassWithDruggedWine final : public FullWineGlass {
public:
    FW_CLASS(WineGlassWithDruggedWine)
    static constexpr WordsAttribute Words{"wine,glass"};

    WineGlassWithDruggedWine();
};

// Whether the object is one of the three glasses, empty or full.
bool IsAnyWineGlass(const FablewrightEngine::Item& item);

}
