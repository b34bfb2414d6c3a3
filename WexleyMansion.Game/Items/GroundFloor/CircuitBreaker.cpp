// Fitting the spare breaker into the open fuse box: two points, and the cellar has power.
#include "WexleyMansion.Game/Items/GroundFloor/CircuitBreaker.h"

#include "FablewrightEngine/GameEntities/Container.h"
#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/Utils/StringExtensions.h"
#include "WexleyMansion.Game/Items/GroundFloor/CircuitBreakerBox.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

CircuitBreaker::CircuitBreaker() : Item(ClassName)
{
    ShortDescription = "circuit breaker";
    LongDescription = "Looks like a replacement circuit breaker.";
    ScoreForPickingUp = 1;
    // The cellar's lights need it, so it must not be lost if it is put down in their dark.
    Flags |= ItemFlags::VisibleInDarkness;
}

bool CircuitBreaker::OnUseWith(Item& indirectObject)
{
    if (IsExactly<CircuitBreakerBox>(&indirectObject)) {
        FixCircuitBreaker(static_cast<CircuitBreakerBox&>(indirectObject));
    } else {
        Say("I don't know how to do that.");
    }
    return true;
}

bool CircuitBreaker::OnPutInto(Item& indirectObject)
{
    if (!IsExactly<CircuitBreakerBox>(&indirectObject)) return Item::OnPutInto(indirectObject);
    FixCircuitBreaker(static_cast<CircuitBreakerBox&>(indirectObject));
    return true;
}

bool CircuitBreaker::OnReplace()
{
    if (!IsPlayerInWorkshop()) return Item::OnReplace();
    FixCircuitBreaker(*GameState().Find<CircuitBreakerBox>());
    return true;
}

bool CircuitBreaker::OnFix()
{
    if (!IsPlayerInWorkshop()) return Item::OnFix();
    FixCircuitBreaker(*GameState().Find<CircuitBreakerBox>());
    return true;
}

void CircuitBreaker::FixCircuitBreaker(CircuitBreakerBox& cbb)
{
    // A locked box is always closed too, so this also refuses a box not yet unlocked.
    if (cbb.HasState(ItemState::Closed)) {
        Say(StringExtensions::Capitalize(cbb.TheDesc()) + " is closed.");
        return;
    }
    Say("You replace the broken circuit breaker. It clicks into place.");
    GameState().AddScore(2);
    GameState().SetGameFlag("CellarCircuitBreakerFixed");
    if (Container != nullptr) Container->RemoveContent(*this);
}

bool CircuitBreaker::IsPlayerInWorkshop() const
{
    const PlayerActor* player = GameState().Player;
    return player != nullptr && player->Location != nullptr &&
           player->Location->InternalId == "Workshop";
}

}  // namespace WexleyMansion::Game
