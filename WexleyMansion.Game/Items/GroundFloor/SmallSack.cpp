// Filling the sack at the pile of potatoes swaps it for the sack full of potatoes.
#include "WexleyMansion.Game/Items/GroundFloor/SmallSack.h"

#include "FablewrightEngine/GameState.h"
#include "WexleyMansion.Game/Items/Cellar/Potatoes.h"
#include "WexleyMansion.Game/Items/Cellar/SmallSackOfPotatoes.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

SmallSack::SmallSack() : Item(ClassName)
{
    ShortDescription = "small cloth sack";
    LongDescription = "A small cloth sack.";
    ScoreForPickingUp = 1;
}

bool SmallSack::OnUseWith(Item& indirectObject)
{
    if (IsExactly<Potatoes>(&indirectObject)) return FillSackWithPotatoes();
    Say("I don't know how to do that.");
    return true;
}

bool SmallSack::OnFill()
{
    Say("What do you want to fill " + TheDesc() + " with?");
    return true;
}

bool SmallSack::OnFillWith(Item& indirectObject)
{
    if (IsExactly<Potatoes>(&indirectObject)) return FillSackWithPotatoes();
    Say("Maybe try filling the sack with something else.");
    return true;
}

// The award needs no flag: the empty sack is out of play once it is given.
bool SmallSack::FillSackWithPotatoes()
{
    Say("You fill the sack with potatoes.");
    GameState().SwapItems(this, GameState().Find<SmallSackOfPotatoes>());
    GameState().AddScore(1);
    return true;
}

}  // namespace WexleyMansion::Game
