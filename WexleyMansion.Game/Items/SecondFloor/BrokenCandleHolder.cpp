// Putting the broken sconce into the hole: it becomes the fourth sconce on the wall.
#include "WexleyMansion.Game/Items/SecondFloor/BrokenCandleHolder.h"

#include "FablewrightEngine/GameEntities/Container.h"
#include "FablewrightEngine/GameState.h"
#include "WexleyMansion.Game/Items/SecondFloor/EmptyHole.h"
#include "WexleyMansion.Game/Items/SecondFloor/FourthCandleHolder.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

BrokenCandleHolder::BrokenCandleHolder() : Item(ClassName)
{
    ShortDescription = "broken candle sconce";
    LongDescription =
        "A shiny brass candle sconce that looks as if it belongs on a wall. It looks antique and, "
        "as far as you can tell, it is in victorian style.";
}

bool BrokenCandleHolder::OnPutInto(Item& indirectObject)
{
    // Only the empty hole takes the sconce; anywhere else the ordinary put-into applies.
    if (!IsExactly<EmptyHole>(&indirectObject)) return Item::OnPutInto(indirectObject);
    // The hole's description is read before the hole is swapped out.
    Say("You attach " + TheDesc() + " into " + indirectObject.TheDesc());
    GameState().AddScore(2);
    // The hole becomes the fourth sconce, a pullable one that counts in the combination.
    GameState().SwapItems(&indirectObject, GameState().Find<FourthCandleHolder>());
    // The broken sconce then leaves its holder and so leaves play; this is skipped if it has no
    // container.
    if (Container != nullptr) Container->RemoveContent(*this);
    return true;
}

}  // namespace WexleyMansion::Game
