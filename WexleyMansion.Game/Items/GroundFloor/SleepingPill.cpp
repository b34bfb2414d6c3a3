// Dropping the pill into the plain wine bottle turns it into the drugged one.
#include "WexleyMansion.Game/Items/GroundFloor/SleepingPill.h"

#include "WexleyMansion.Game/Items/Cellar/WineBottle.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

SleepingPill::SleepingPill() : Item(ClassName)
{
    ShortDescription = "sleeping pill";
    LongDescription = "A sleeping pill to help the user fall asleep.";
    ScoreForPickingUp = 1;
}

bool SleepingPill::OnUseWith(Item& indirectObject)
{
    if (IsExactly<WineBottle>(&indirectObject)) {
        PutSleepingPillIntoWineBottle(static_cast<WineBottle&>(indirectObject));
    } else {
        Say("I don't know how to do that.");
    }
    return true;
}

bool SleepingPill::OnPutInto(Item& indirectObject)
{
    if (!IsExactly<WineBottle>(&indirectObject)) return Item::OnPutInto(indirectObject);
    PutSleepingPillIntoWineBottle(static_cast<WineBottle&>(indirectObject));
    return true;
}

// The bottle's own handler does the same from the bottle's side.
void SleepingPill::PutSleepingPillIntoWineBottle(WineBottle& wine)
{
    wine.PutSleepingPillIntoBottle(*this);
}

}  // namespace WexleyMansion::Game
