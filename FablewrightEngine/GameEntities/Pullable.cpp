// Pullable objects.
#include "FablewrightEngine/GameEntities/Pullable.h"

#include <utility>

#include "FablewrightEngine/Utils/StringExtensions.h"

namespace FablewrightEngine {

Pullable::Pullable(std::string internalId) : Item(std::move(internalId))
{
    Flags |= ItemFlags::Fixed | ItemFlags::Silent;
}

bool Pullable::OnPush()
{
    if (!HasState(ItemState::Pulled)) {
        Say(StringExtensions::Capitalize(TheDesc()) + " is already pushed back into place!");
        return true;
    }
    UnsetState(ItemState::Pulled);
    Say("You push " + TheDesc() + ".");
    AfterPushed();
    return true;
}

bool Pullable::OnPull()
{
    if (HasState(ItemState::Pulled)) {
        Say(StringExtensions::Capitalize(TheDesc()) + " is already pulled!");
        return true;
    }
    SetState(ItemState::Pulled);
    Say("You pull " + TheDesc() + ".");
    AfterPulled();
    return true;
}

bool Pullable::OnUse()
{
    const std::string the = TheDesc();
    Say("To use " + the + " you will need to either {yellow}pull " + the + "{} or {yellow}push " +
        the + "{}");
    return true;
}

void Pullable::AfterPulled() {}

void Pullable::AfterPushed() {}

}  // namespace FablewrightEngine
