// Wearable objects.
#include "FablewrightEngine/GameEntities/Wearable.h"

#include <utility>

#include "FablewrightEngine/GameEntities/Container.h"
#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "FablewrightEngine/GameState.h"

namespace FablewrightEngine {

Wearable::Wearable(std::string internalId) : Item(std::move(internalId))
{
    Flags |= ItemFlags::Wearable;
}

bool Wearable::OnTakeOff()
{
    TakeOff();
    return true;
}

bool Wearable::OnWear()
{
    Wear();
    return true;
}

void Wearable::AfterBeingWorn() {}

void Wearable::AfterTakenOff() {}

void Wearable::Wear()
{
    PlayerActor& player = *GameState().Player;
    if (player.IsWorn(*this)) {
        Say("You are already wearing " + TheDesc() + "!");
        return;
    }
    // As with taking: what a closed box or another person holds cannot be put on. What the
    // player carries is his to wear, although an actor never lets go of its contents.
    if (Container != nullptr && Container != &player && !Container->CanRemoveContent(*this)) {
        Container->RefuseRemoveContent(*this);
        return;
    }
    player.Wear(*this);
    Say("You put on " + TheDesc() + ".");
    AfterBeingWorn();
}

void Wearable::TakeOff()
{
    PlayerActor& player = *GameState().Player;
    if (!player.IsWorn(*this)) {
        Say("You are not wearing " + TheDesc() + "!");
        return;
    }
    player.TakeOff(*this);
    Say("You take " + TheDesc() + " off.");
    AfterTakenOff();
}

}  // namespace FablewrightEngine
