// Filling the empty cup at a water tap turns it into the cup of water.
#include "WexleyMansion.Game/Items/GroundFloor/Cup.h"

#include "FablewrightEngine/GameEntities/CommonItems/WaterTap.h"
#include "FablewrightEngine/GameState.h"
#include "WexleyMansion.Game/Items/GroundFloor/CupOfWater.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

Cup::Cup() : Item(ClassName)
{
    ShortDescription = "cup";
    LongDescription = "A porcelain cup. It is empty.";
    ScoreForPickingUp = 1;
}

bool Cup::OnFill()
{
    Say("Please be more specific, how, what or from where do you want to fill " + TheDesc() +
        " with?");
    return true;
}

bool Cup::OnFillFrom(Item& indirectObject)
{
    if (!IsExactly<WaterTap>(&indirectObject)) return Item::OnFillFrom(indirectObject);
    FillCupWithWater();
    return true;
}

bool Cup::OnUseWith(Item& indirectObject)
{
    if (IsExactly<WaterTap>(&indirectObject)) {
        FillCupWithWater();
    } else {
        Say("I don't know how to do that.");
    }
    return true;
}

void Cup::FillCupWithWater()
{
    Say("You fill " + TheDesc() + " with water.");
    GameState().SwapItems(this, GameState().Find<CupOfWater>());
    // The cup comes back empty after the hinges are oiled; filling it again earns nothing.
    if (!HasItemFlag("FilledWithWater")) {
        SetItemFlag("FilledWithWater");
        GameState().AddScore(1);
    }
}

}  // namespace WexleyMansion::Game
