// The game remembers whether the player wears the lord's coat.
#include "WexleyMansion.Game/Items/SecondFloor/CoatOfLordWexley.h"

#include <algorithm>

#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "FablewrightEngine/GameState.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

CoatOfLordWexley::CoatOfLordWexley() : Wearable(ClassName)
{
    ShortDescription = "black coat";
    LongDescription =
        "A long black coat, well insulated against rain and winter. On the inside there is a "
        "large white label that says {yellow}\"Property of Lord Wexley.\"{}.";
}

namespace {

// True only when this exact coat object is in the player's worn list; a missing player or worn
// list counts as not worn.
bool PlayerWears(const FablewrightEngine::GameState& game, const Wearable& coat)
{
    const PlayerActor* player = game.Player;
    if (player == nullptr || !player->Worn) return false;
    const auto& worn = *player->Worn;
    return std::find(worn.begin(), worn.end(), &coat) != worn.end();
}

}  // namespace

void CoatOfLordWexley::AfterBeingWorn()
{
    // Checks the worn list rather than the callback alone, so the flag is set only when the coat
    // is really on the player.
    if (PlayerWears(GameState(), *this)) GameState().SetGameFlag("WearingCoatOfWexley");
}

void CoatOfLordWexley::AfterTakenOff()
{
    // The flag is cleared only if the coat is no longer in the player's worn list.
    if (!PlayerWears(GameState(), *this)) GameState().UnsetGameFlag("WearingCoatOfWexley");
}

}  // namespace WexleyMansion::Game
