// Sharpening the dull carving knife, where it lies, once it can be reached.
#include "WexleyMansion.Game/Items/GroundFloor/CarvingKnife.h"

#include <string>

#include "FablewrightEngine/GameEntities/Container.h"
#include "FablewrightEngine/GameState.h"
#include "WexleyMansion.Game/Items/GroundFloor/Knifesharpener.h"
#include "WexleyMansion.Game/Items/GroundFloor/SharpenedCarvingKnife.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

CarvingKnife::CarvingKnife() : Item(ClassName)
{
    ShortDescription = "dull carving knife";
    LongDescription =
        "A nice carving knife. Its wooden handle is decorated with a celtic pattern, but the "
        "blade feels dull.";
    ScoreForPickingUp = 1;
}

// Only the knife sharpener as the other object leads to sharpening; anything else gets the
// refusal. The verb is always reported as handled.
bool CarvingKnife::OnUseWith(Item& indirectObject)
{
    if (IsExactly<Knifesharpener>(&indirectObject)) {
        Sharpen();
    } else {
        Say("I don't know how to do that.");
    }
    return true;
}

// Knifesharpener::OnUseWith also calls this, so both ways of pairing the two items meet the same
// reach check and scoring.
void CarvingKnife::Sharpen()
{
    // Seen through the closed cabinet's glass is not reached.
    if (Container == nullptr || !Container->CanReachContent(*this)) {
        Say("You cannot reach " + TheDesc() + ".");
        return;
    }
    // This is read before the swap, so the message is built from the dull knife's description
    // whatever the swap does to this item.
    const std::string dull = TheDesc();
    GameState().SwapItems(this, GameState().Find<SharpenedCarvingKnife>());
    Say("You sharpen " + dull);
    // The two points come only on the reachable path, after the sharp knife has taken this one's
    // place.
    GameState().AddScore(2);
}

}  // namespace WexleyMansion::Game
