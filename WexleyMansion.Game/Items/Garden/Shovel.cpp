// Digging: only the vegetable garden hides something, the gate key, found on the first dig.
#include "WexleyMansion.Game/Items/Garden/Shovel.h"

#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "FablewrightEngine/GameState.h"
#include "WexleyMansion.Game/Items/Garden/GardenGateKey.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

Shovel::Shovel() : Item(ClassName)
{
    ShortDescription = "shovel";
    LongDescription = "A standard garden shovel.";
}

// Every branch returns true, so this item handles the dig itself whatever the outcome. The
// location test also guards against a missing player or location before it reads the room's id.
bool Shovel::OnDigWith()
{
    PlayerActor* player = GameState().Player;
    const bool inVegetableGarden = player != nullptr && player->Location != nullptr &&
                                   player->Location->InternalId == "VegetableGarden";
    if (!inVegetableGarden) {
        Say("This is not really a good place to dig, you probably shouldn't try to make any "
            "holes here.");
        return true;
    }
    // The flag is set before the key moves, so the find and its two points happen once; every
    // later dig here gets only the empty-handed text.
    if (GameState().HasGameFlag("DiggedInGarden")) {
        Say("You dig around the garden, and find nothing of interest.");
        return true;
    }
    GameState().SetGameFlag("DiggedInGarden");
    // The key is looked up in the game state, not created. Its article form goes into the message
    // before it is added to the player's contents.
    GardenGateKey* key = GameState().Find<GardenGateKey>();
    Say("You dig around the garden, and find {white}" + key->ADesc() +
        ",{} which you put into your pocket.");
    GameState().AddScore(2);
    // The player is non-null here, because inVegetableGarden could only be true with a player
    // present.
    player->AddContent(*key, true);
    return true;
}

}  // namespace WexleyMansion::Game
