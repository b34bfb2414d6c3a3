// The pile of potatoes is never used up; only the empty sack can carry some away.
#include "WexleyMansion.Game/Items/Cellar/Potatoes.h"

#include "WexleyMansion.Game/Items/GroundFloor/SmallSack.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

Potatoes::Potatoes() : Prop(ClassName)
{
    ShortDescription = "pile of potatoes";
    LongDescription = "A big pile of potatoes.";
    Flags |= ItemFlags::Fixed | ItemFlags::Silent;
}

bool Potatoes::OnTake()
{
    Say("So what now, you want to carry around potatoes? No way. Find something to put them "
        "into.");
    return true;
}

bool Potatoes::OnPutInto(Item& indirectObject)
{
    if (!IsExactly<SmallSack>(&indirectObject)) return Item::OnPutInto(indirectObject);
    return static_cast<SmallSack&>(indirectObject).FillSackWithPotatoes();
}

}  // namespace WexleyMansion::Game
