// Pouring from the drugged bottle fills the glass with drugged wine, as often as asked.
#include "WexleyMansion.Game/Items/Cellar/DruggedWineBottle.h"

#include "FablewrightEngine/GameState.h"
#include "WexleyMansion.Game/Items/Cellar/WineBottle.h"
#include "WexleyMansion.Game/Items/GroundFloor/WineGlass.h"
#include "WexleyMansion.Game/Items/GroundFloor/WineGlassWithDruggedWine.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

DruggedWineBottle::DruggedWineBottle() : Item(ClassName)
{
    ShortDescription = "drugged wine bottle";
    LongDescription =
        "A fine bottle of wine, with a sleeping pill dissolved in it.\n"
        "Which makes it a drugged wine bottle.";
}

bool DruggedWineBottle::OnUseWith(Item& other)
{
    if (IsAnyWineGlass(other)) {
        // The drugged-wine glass is looked up in the game state and passed to PourIntoGlass.
        // Nothing here removes the bottle, so pouring can happen again.
        return WineBottle::PourIntoGlass(other, *GameState().Find<WineGlassWithDruggedWine>());
    }
    Say("I don't know how to do that.");
    return true;
}

bool DruggedWineBottle::OnPourInto(Item& other)
{
    // Pouring into a glass takes the same path as use-with. Every other target falls back to the
    // default Item behavior.
    if (IsAnyWineGlass(other)) return OnUseWith(other);
    return Item::OnPourInto(other);
}

}  // namespace WexleyMansion::Game
