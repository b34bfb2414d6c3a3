// Lubricating the hinges: only the soap water does it; the bare soap bar gets a hint.
#include "WexleyMansion.Game/Items/GroundFloor/GlassCabinetHinge.h"

#include "FablewrightEngine/GameState.h"
#include "WexleyMansion.Game/Items/GroundFloor/CupOfSoapWater.h"
#include "WexleyMansion.Game/Items/GroundFloor/GlassCabinet.h"
#include "WexleyMansion.Game/Items/GroundFloor/SmallSoapBar.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

GlassCabinetHinge::GlassCabinetHinge() : Prop(ClassName)
{
    ShortDescription = "glass cabinet hinges";
    LongDescription = "The glass cabinet has old and rusty hinges.";
}

// With no tool named, it only asks for one and changes nothing.
bool GlassCabinetHinge::OnLubricate()
{
    Say("What do you want to lubricate " + TheDesc() + " with?");
    return true;
}

// There are three outcomes: soap water does the work, the soap bar gets a hint, and anything else
// gets a plain refusal. Each returns true.
bool GlassCabinetHinge::OnLubricateWith(Item& indirectObject)
{
    if (IsExactly<CupOfSoapWater>(&indirectObject)) {
        // The cabinet is looked up in the game state because the hinge holds no link to it.
        // Lubricate then unlocks the cabinet and brings back the empty cup.
        static_cast<CupOfSoapWater&>(indirectObject).Lubricate(*GameState().Find<GlassCabinet>());
    } else if (IsExactly<SmallSoapBar>(&indirectObject)) {
        Say("You cannot use " + indirectObject.TheDesc() + " to lubricate " + TheDesc() +
            ", you need to get the lubricant inside the hinge. Maybe if you dissolved the soap in "
            "something?");
    } else {
        Say("I don't think that " + indirectObject.TheDesc() + " can be used to lubricate " +
            TheDesc() + ".");
    }
    return true;
}

}  // namespace WexleyMansion::Game
