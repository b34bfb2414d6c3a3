// Leaving through the gate: refused until the player carries the will, then the end of the game.
#include "WexleyMansion.Game/Items/GroundFloor/MansionGate.h"

#include <algorithm>

#include "FablewrightEngine/Engine.h"
#include "FablewrightEngine/GameContext.h"
#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "FablewrightEngine/GameState.h"
#include "WexleyMansion.Game/Items/SecondFloor/WexleyWill.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

namespace {

// Only what the player holds himself counts, not what lies in a bag he carries.
bool CarriesWill(const PlayerActor* player)
{
    if (player == nullptr || !player->Contents) return false;
    return std::ranges::any_of(*player->Contents,
                               [](const Item* item) { return IsExactly<WexleyWill>(item); });
}

}  // namespace

MansionGate::MansionGate() : Door(ClassName)
{
    ShortDescription = "mansion gate";
    LongDescription =
        "An old metal gate, almost three metres high, its bars forged into gothic patterns. It "
        "must date from the late 19th century.";
    IsClosed();
}

bool MansionGate::CanEnter()
{
    if (HasState(ItemState::Closed)) return Door::CanEnter();
    if (CarriesWill(GameState().Player)) {
        GameContext::Instance().Engine->TheEnd();
        return false;
    }
    Say("You are not yet done with your assignment, no point in leaving.");
    return false;
}

}  // namespace WexleyMansion::Game
