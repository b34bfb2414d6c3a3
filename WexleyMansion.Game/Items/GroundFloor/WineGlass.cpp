// Filling the wine glass: which bottle it is filled from decides which full glass replaces it.
#include "WexleyMansion.Game/Items/GroundFloor/WineGlass.h"

#include "FablewrightEngine/GameState.h"
#include "WexleyMansion.Game/Items/Cellar/DruggedWineBottle.h"
#include "WexleyMansion.Game/Items/Cellar/WineBottle.h"
#include "WexleyMansion.Game/Items/GroundFloor/WineGlassWithDruggedWine.h"
#include "WexleyMansion.Game/Items/GroundFloor/WineGlassWithWine.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

WineGlass::WineGlass() : Item(ClassName)
{
    ShortDescription = "wine glass";
    // Every glass shares this text, so the empty glass looks like the full ones.
    LongDescription = Text;
    ScoreForPickingUp = 1;
}

bool WineGlass::FillFrom(Item& bottle, bool with)
{
    Item* full = nullptr;
    // The plain bottle gives the plain full glass and the drugged bottle the drugged one; since
    // they look alike, only the class records which wine it holds.
    if (IsExactly<WineBottle>(&bottle)) {
        full = GameState().Find<WineGlassWithWine>();
    } else if (IsExactly<DruggedWineBottle>(&bottle)) {
        full = GameState().Find<WineGlassWithDruggedWine>();
    } else {
        // Any other source goes to the base handler for the verb that was used, which is what the
        // with flag tells apart.
        return with ? Item::OnFillWith(bottle) : Item::OnFillFrom(bottle);
    }
    // Taken before the swap, so the message names the empty glass that was replaced.
    const std::string glass = TheDesc();
    GameState().SwapItems(this, full);
    Say("You pour wine into " + glass + ".");
    return true;
}

bool WineGlass::OnFillFrom(Item& indirectObject) { return FillFrom(indirectObject, false); }

bool WineGlass::OnFillWith(Item& indirectObject) { return FillFrom(indirectObject, true); }

bool IsAnyWineGlass(const Item& item)
{
    // Three exact class checks, so any further glass class has to be added here as well.
    return IsExactly<WineGlass>(&item) || IsExactly<WineGlassWithWine>(&item) ||
           IsExactly<WineGlassWithDruggedWine>(&item);
}

}  // namespace WexleyMansion::Game
