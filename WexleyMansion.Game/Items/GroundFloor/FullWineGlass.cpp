// A full glass refuses more wine from either bottle and leaves every other filling to the engine.
#include "WexleyMansion.Game/Items/GroundFloor/FullWineGlass.h"

#include <utility>

#include "FablewrightEngine/Utils/StringExtensions.h"
#include "WexleyMansion.Game/Items/Cellar/DruggedWineBottle.h"
#include "WexleyMansion.Game/Items/Cellar/WineBottle.h"
#include "WexleyMansion.Game/Items/GroundFloor/WineGlass.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

namespace {

// The tests match exact classes, so only these two bottle classes count, and any other item falls
// through to the base handling.
bool IsEitherBottle(const Item& item)
{
    return IsExactly<WineBottle>(&item) || IsExactly<DruggedWineBottle>(&item);
}

}  // namespace

// The internal id comes from the concrete subclass, so each glass keeps its own id while sharing
// these texts and handlers.
FullWineGlass::FullWineGlass(std::string internalId) : Item(std::move(internalId))
{
    ShortDescription = "wine glass";
    // Built from WineGlass::Text, so a full glass reads like the empty one plus the sentence about
    // the wine.
    LongDescription = std::string(WineGlass::Text) + " It is currently full of wine.";
}

bool FullWineGlass::OnFillFrom(Item& indirectObject)
{
    // OnFillFrom and OnFillWith answer alike, so the bottle gets the same refusal whichever fill
    // verb is used.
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

}  // namespace WexleyMansion::Game
