// Blowing hot air, on nothing or on the journal.
#include "WexleyMansion.Game/Items/SecondFloor/Hairdryer.h"

#include "WexleyMansion.Game/Items/SecondFloor/Journal.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

// A fixed, silent Prop: the Flags bits are added with |= so the flags Prop already set stay on.
Hairdryer::Hairdryer() : Prop(ClassName)
{
    ShortDescription = "hair dryer";
    LongDescription =
        "An industrial hair dryer. Strange to find one in a home. It is fixed to the wall, "
        "waiting to blow hot air on whatever you want to warm up.";
    Flags |= ItemFlags::Fixed | ItemFlags::Silent;
}

// Used on nothing, it only prints a message; no item changes.
bool Hairdryer::OnUse()
{
    Say("{yellow}Whoooooooooossh.{} Wow, that's instantly hot, a great dryer!");
    return true;
}

// Only an exact Journal reacts, through Journal::Warmed, which also handles a journal that is
// already warm; OnUseWith below does the same and differs only in its refusal text.
bool Hairdryer::OnUseOn(Item& indirectObject)
{
    if (IsExactly<Journal>(&indirectObject)) {
        static_cast<Journal&>(indirectObject).Warmed();
    } else {
        Say("That just cannot be accomplished.");
    }
    return true;
}

bool Hairdryer::OnUseWith(Item& indirectObject)
{
    if (IsExactly<Journal>(&indirectObject)) {
        static_cast<Journal&>(indirectObject).Warmed();
    } else {
        Say("I don't know how to do that.");
    }
    return true;
}

}  // namespace WexleyMansion::Game
