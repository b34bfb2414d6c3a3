// The cup of water takes the soap bar; a tap has nothing more to give it.
#include "WexleyMansion.Game/Items/GroundFloor/CupOfWater.h"

#include "FablewrightEngine/GameEntities/CommonItems/WaterTap.h"
#include "WexleyMansion.Game/Items/GroundFloor/SmallSoapBar.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

CupOfWater::CupOfWater() : Item(ClassName)
{
    ShortDescription = "cup of water";
    LongDescription = "A porcelain cup filled with water.";
}

// With the soap bar, the work is passed to SmallSoapBar::PutSoapBarIntoWaterCup with this cup as
// its argument, so the soap's own method does the dissolving.
bool CupOfWater::OnUseWith(Item& indirectObject)
{
    if (IsExactly<SmallSoapBar>(&indirectObject)) {
        static_cast<SmallSoapBar&>(indirectObject).PutSoapBarIntoWaterCup(*this);
    } else if (IsExactly<WaterTap>(&indirectObject)) {
        Say("It is already filled.");
    } else {
        Say("I don't know how to do that.");
    }
    return true;
}

// Only a tap is answered here, with the same text OnUseWith gives for a tap; other sources go to
// the engine's default.
bool CupOfWater::OnFillFrom(Item& indirectObject)
{
    if (!IsExactly<WaterTap>(&indirectObject)) return Item::OnFillFrom(indirectObject);
    Say("It is already filled.");
    return true;
}

}  // namespace WexleyMansion::Game
