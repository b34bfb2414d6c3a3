// Cleaning the dirty medal, which takes the toothbrush.
#include "WexleyMansion.Game/Items/SecondFloor/DirtySilverMedal.h"

#include "WexleyMansion.Game/Items/SecondFloor/ToothBrush.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

// An Item with only its descriptions set; ToothBrush::CleanMedal later swaps it for the clean
// SilverMedal.
DirtySilverMedal::DirtySilverMedal() : Item(ClassName)
{
    ShortDescription = "dirty silver medal";
    LongDescription =
        "A medal that looks like it is made of silver, but it is so dirty that you cannot make out "
        "the image on it.";
}

// Cleaning with no tool only asks which tool to use; nothing changes.
bool DirtySilverMedal::OnClean()
{
    Say("What do you want to clean " + TheDesc() + " with?");
    return true;
}

bool DirtySilverMedal::OnCleanWith(Item& indirectObject)
{
    // Only an exact ToothBrush cleans it; any other tool gets Item's default handling.
    if (!IsExactly<ToothBrush>(&indirectObject)) return Item::OnCleanWith(indirectObject);
    // Delegating keeps "clean medal with toothbrush" and "use toothbrush on medal" on one cleaning
    // path.
    static_cast<ToothBrush&>(indirectObject).CleanMedal(*this);
    return true;
}

}  // namespace WexleyMansion::Game
