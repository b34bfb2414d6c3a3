// What the gardener does with the seeds and potatoes he is given, and how he hands over the
// shed key.
#include "WexleyMansion.Game/Actors/Gardener.h"

#include <string>

#include "FablewrightEngine/GameEntities/ClassId.h"
#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/Utils/StringExtensions.h"
#include "WexleyMansion.Game/Items/Cellar/SmallSackOfPotatoes.h"
#include "WexleyMansion.Game/Items/Garden/ShedDoorKey.h"
#include "WexleyMansion.Game/Items/GroundFloor/CarrotSeeds.h"

namespace WexleyMansion::Game {

namespace {

using FablewrightEngine::Item;
using FablewrightEngine::StringExtensions::Capitalize;

// These are game flags kept in the shared game state, not item flags on the gardener. His
// conversation can therefore read which gifts have come.
const std::string CarrotGivenFlag = "CarrotGiven";
const std::string PotatoGivenFlag = "PotatoGiven";
// Both given: his conversation then lets the lord have the key.
const std::string GardenerSatisfiedFlag = "GardenerSatisfied";
// An event name sent to OnEvent, not a flag.
const std::string GiveShedKeyEvent = "GiveShedKey";
// Item flag: the key has been handed over.
const std::string GivenShedKeyFlag = "GivenShedKey";

}  // namespace

Gardener::Gardener() : Actor(ClassName)
{
    ShortDescription = "gardener";
    LongDescription =
        "A tall man in his seventies, in brown trousers with many pockets for his tools and a "
        "round hat over his silver hair. He is smiling kindly.";
}

void Gardener::OnEvent(const std::string& name)
{
    // Any other event is ignored. GivenShedKeyFlag is set after the hand-over, so a repeated
    // GiveShedKey event gives neither a second key nor a second score.
    if (name != GiveShedKeyEvent || HasItemFlag(GivenShedKeyFlag)) return;
    auto* key = GameState().Find<ShedDoorKey>();
    Say(Capitalize(TheDesc()) + " gives you " + key->TheDesc() + ".");
    // Guarded by the check above, so these two points are added once.
    GameState().AddScore(2);
    Say("");
    // Moves the key into the player's own contents, wherever it was before.
    GameState().Player->AddContent(*key, true);
    SetItemFlag(GivenShedKeyFlag);
}

bool Gardener::CanAccept(Item& item)
{
    return FablewrightEngine::IsExactly<CarrotSeeds>(&item) ||
           FablewrightEngine::IsExactly<SmallSackOfPotatoes>(&item);
}

void Gardener::Accept(Item& item)
{
    FablewrightEngine::GameState& state = GameState();
    // Only the two classes that CanAccept lets through are handled. Any other item only reaches
    // the final AddContent.
    if (FablewrightEngine::IsExactly<CarrotSeeds>(&item)) {
        // The reply depends on which gift came first. Seeds given after the potatoes get a plain
        // thanks; seeds given first get a request for potatoes.
        SayAsActor(state.HasGameFlag(PotatoGivenFlag)
                       ? "Thank you!"
                       : "Thank you! Would you happen to have potatoes as well?");
        state.SetGameFlag(CarrotGivenFlag);
    } else if (FablewrightEngine::IsExactly<SmallSackOfPotatoes>(&item)) {
        SayAsActor(state.HasGameFlag(CarrotGivenFlag)
                       ? "Thank you!"
                       : "Thank you! Would you happen to have carrot seeds as well?");
        // Giving the same gift twice only sets the same flag again.
        state.SetGameFlag(PotatoGivenFlag);
    }
    // Checked after each gift, so whichever gift comes second sets the satisfied flag, in either
    // order.
    if (state.HasGameFlag(PotatoGivenFlag) && state.HasGameFlag(CarrotGivenFlag)) {
        state.SetGameFlag(GardenerSatisfiedFlag);
    }
    // The gift ends up among his contents after the flags are set.
    AddContent(item, true);
}

}  // namespace WexleyMansion::Game
