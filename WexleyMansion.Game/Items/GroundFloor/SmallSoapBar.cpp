// Dissolving the soap bar in the cup of water, and the places the soap should not go.
#include "WexleyMansion.Game/Items/GroundFloor/SmallSoapBar.h"

#include <string>

#include "FablewrightEngine/GameEntities/Container.h"
#include "FablewrightEngine/GameState.h"
#include "WexleyMansion.Game/Items/GroundFloor/Cup.h"
#include "WexleyMansion.Game/Items/GroundFloor/CupOfSoapWater.h"
#include "WexleyMansion.Game/Items/GroundFloor/CupOfWater.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

SmallSoapBar::SmallSoapBar() : Item(ClassName)
{
    ShortDescription = "small soapbar";
    LongDescription =
        "Once this was a fine bar of soap. Now it has been thinned and worn down to a shadow of "
        "its former self, and it is a little dirty.";
    // Score given when the soap is picked up.
    ScoreForPickingUp = 1;
}

bool SmallSoapBar::OnUseWith(Item& indirectObject)
{
    // Only the cup that already holds water dissolves the soap; anything else, the empty cup
    // included, gets the mess reply.
    if (IsExactly<CupOfWater>(&indirectObject)) {
        PutSoapBarIntoWaterCup(static_cast<CupOfWater&>(indirectObject));
    } else {
        Say("That would just make a mess.");
    }
    return true;
}

bool SmallSoapBar::OnPutInto(Item& indirectObject)
{
    if (IsExactly<CupOfWater>(&indirectObject)) {
        PutSoapBarIntoWaterCup(static_cast<CupOfWater&>(indirectObject));
    } else if (IsExactly<Cup>(&indirectObject)) {
        Say("That makes no sense. Maybe put some water in it first?");
    } else if (indirectObject.InternalId == "ToiletToilet") {
        Say("There are specific chemicals to clean a toilet, I never heard of dropping soap into "
            "it. So I will not put it in.");
    } else {
        // Anything else falls back to the ordinary put-into behaviour.
        return Item::OnPutInto(indirectObject);
    }
    return true;
}

void SmallSoapBar::PutSoapBarIntoWaterCup(CupOfWater& waterCup)
{
    // The cup of water is swapped for the cup of soap water.
    GameState().SwapItems(&waterCup, GameState().Find<CupOfSoapWater>());
    // The soap then leaves its holder and so leaves play; a soap bar with no container is left as
    // it is.
    if (Container != nullptr) Container->RemoveContent(*this);
    // waterCup is still read after the swap, so the message names the cup of water that was
    // swapped out.
    Say("You dissolve " + TheDesc() + " in " + waterCup.TheDesc() + ".");
    GameState().AddScore(1);
}

}  // namespace WexleyMansion::Game
