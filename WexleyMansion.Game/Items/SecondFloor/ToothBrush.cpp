// Brushing the dirty medal until it shines.
#include "WexleyMansion.Game/Items/SecondFloor/ToothBrush.h"

#include "FablewrightEngine/GameState.h"
#include "WexleyMansion.Game/Items/SecondFloor/DirtySilverMedal.h"
#include "WexleyMansion.Game/Items/SecondFloor/SilverMedal.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

ToothBrush::ToothBrush() : Item(ClassName)
{
    ShortDescription = "toothbrush";
    LongDescription = "A slightly used toothbrush.";
    ScoreForPickingUp = 1;
}

// Only an exact DirtySilverMedal is cleaned; OnUseWith below does the same and differs only in its
// refusal text.
bool ToothBrush::OnUseOn(Item& indirectObject)
{
    if (IsExactly<DirtySilverMedal>(&indirectObject)) {
        CleanMedal(static_cast<DirtySilverMedal&>(indirectObject));
    } else {
        Say("That just cannot be accomplished.");
    }
    return true;
}

bool ToothBrush::OnUseWith(Item& indirectObject)
{
    if (IsExactly<DirtySilverMedal>(&indirectObject)) {
        CleanMedal(static_cast<DirtySilverMedal&>(indirectObject));
    } else {
        Say("I don't know how to do that.");
    }
    return true;
}

// Reached from OnUseOn, OnUseWith and DirtySilverMedal::OnCleanWith. Finds a SilverMedal in the
// game state, swaps it into the dirty medal's place, reports the result using both descriptions,
// and adds 2 to the score.
void ToothBrush::CleanMedal(DirtySilverMedal& dirtyMedal)
{
    auto* silverMedal = GameState().Find<SilverMedal>();
    // The swap happens before the message, and the message still reads the dirty medal's TheDesc
    // through the reference it was given.
    GameState().SwapItems(&dirtyMedal, silverMedal);
    Say("You use " + TheDesc() + " to brush " + dirtyMedal.TheDesc() +
        ". It takes a few minutes, but the dirt comes off and the result is a rather shiny " +
        silverMedal->GetShortDescription() + ".");
    GameState().AddScore(2);
}

}  // namespace WexleyMansion::Game
