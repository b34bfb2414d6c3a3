// Beds.
#include "FablewrightEngine/GameEntities/CommonItems/Bed.h"

#include <utility>

namespace FablewrightEngine {

Bed::Bed(std::string internalId) : Container(std::move(internalId))
{
    Flags &= ~ItemFlags::InContainer;
    Flags |= ItemFlags::OnContainer | ItemFlags::TooHeavy | ItemFlags::Fixed;
}

bool Bed::OnLookUnder()
{
    Say("You look under " + TheDesc() + " but find nothing special.");
    return true;
}

bool Bed::OnLookBehind()
{
    Say("You look behind " + TheDesc() + " but find nothing special.");
    return true;
}

// A game bed that overrides looking still searches with the plain bed's answer.
bool Bed::OnSearchUnder() { return Bed::OnLookUnder(); }

bool Bed::OnSearchBehind() { return Bed::OnLookBehind(); }

}  // namespace FablewrightEngine
