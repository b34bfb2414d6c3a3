// Using the knife sharpener on a knife.
#include "WexleyMansion.Game/Items/GroundFloor/Knifesharpener.h"

#include "FablewrightEngine/Utils/StringExtensions.h"
#include "WexleyMansion.Game/Items/GroundFloor/CarvingKnife.h"
#include "WexleyMansion.Game/Items/GroundFloor/SharpenedCarvingKnife.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

// Only the texts and the pick-up score are set here; all of its behaviour is in OnUseWith.
Knifesharpener::Knifesharpener() : Item(ClassName)
{
    ShortDescription = "knifesharpener";
    LongDescription =
        "A small device made of two circular plates attached to each other. It is used for "
        "sharpening a knife.";
    ScoreForPickingUp = 1;
}

// With the dull knife as the other object this calls CarvingKnife::Sharpen, so the reach check,
// the swap and the scoring all stay in one place.
bool Knifesharpener::OnUseWith(Item& indirectObject)
{
    if (IsExactly<CarvingKnife>(&indirectObject)) {
        static_cast<CarvingKnife&>(indirectObject).Sharpen();
    } else if (IsExactly<SharpenedCarvingKnife>(&indirectObject)) {
        // After sharpening, the knife is a separate class, so it is recognised here and gets its
        // own answer instead of the generic refusal.
        Say(StringExtensions::Capitalize(indirectObject.TheDesc()) + " is already pretty sharp!");
    } else {
        Say("I don't know how to do that.");
    }
    return true;
}

}  // namespace WexleyMansion::Game
