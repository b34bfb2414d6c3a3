// Filling the wine glass: which bottle it is filled from decides which full glass replaces it.
#include "WexleyMansion.Game/Items/GroundFloor/WineGlass.h"

#include <utility>

#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/Utils/StringExtensions.h"
#include "WexleyMansion.Game/Items/Cellar/DruggedWineBottle.h"
#include "WexleyMansion.Game/Items/Cellar/WineBottle.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

namespace {

constexpr const char* GlassText = "A nice and tall wine glass, perfect for serving wine.";

bool IsEitherBottle(const Item& item)
{
    return IsExactly<WineBottle>(&item) || IsExactly<DruggedWineBottle>(&item);
}

}

WineGlass::WineGlass() : Item(ClassName)
{
    ShortDescription = "wine glass";
    LongDescription = GlassText;
    ScoreForPickingUp = 1;
}

bool WineGlass::FillFrom(Item& bottle, bool with)
{
    Item* full = nullptr;
    if (IsExactly<WineBottle>(&bottle)) {
        full = GameState().Find<WineGlassWithWine>();
    } else if (IsExactly<DruggedWineBottle>(&bottle)) {
        full = GameState().Find<WineGlassWithDruggedWine>();
    } else {
        return with ? Item::OnFillWith(bottle) : Item::OnFillFrom(bottle);
    }
    const std::string glass = TheDesc();
    GameState().SwapItems(this, full);
    Say("You pour wine into " + glass + ".");
    return true;
}

bool WineGlass::OnFillFrom(Item& indirectObject) { return FillFrom(indirectObject, false); }

bool WineGlass::OnFillWith(Item& indirectObject) { return FillFrom(indirectObject, true); }

FullWineGlass::FullWineGlass(std::string internalId) : Item(std::move(internalId))
{
    ShortDescription = "wine glass";
    LongDescription = std::string(GlassText) + " It is currently full of wine.";
}

bool FullWineGlass::OnFillFrom(Item& indirectObject)
{
    if (!IsEitherBottle(indirectObject)) return Item::OnFillFrom(indirectObject);
    Say(StringExtensions::Capitalize(TheDesc()) + " is already full of wine.");
    return true;
}

bool FullWineGlass::OnFillWith(Item& indirectObject)
{
    if (!IsEitherBottle(indirectObject)) return Item::OnFillWith(indirectObject);
    Say(StringExtensions::Capitalize(TheDesc()) + " is already full of wine.");
    return true;
}

WineGlassWithWine::WineGlassWithWine() : FullWineGlass(ClassName) {}

WineGlassWithDruggedWine::WineGlassWithDruggedWine() : FullWineGlass(ClassName) {}

bool IsAnyWineGlass(const Item& item)
{
    return IsExactly<WineGlass>(&item) || IsExactly<WineGlassWithWine>(&item) ||
           IsExactly<WineGlassWithDruggedWine>(&item);
}

}
