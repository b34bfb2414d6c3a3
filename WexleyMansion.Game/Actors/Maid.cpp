// What the maid does: where she may wander, her cleaning, and her lost silver medal.
#include "WexleyMansion.Game/Actors/Maid.h"

#include <string>

#include "FablewrightEngine/GameEntities/ClassId.h"
#include "FablewrightEngine/GameState.h"
#include "WexleyMansion.Game/Items/SecondFloor/DirtySilverMedal.h"
#include "WexleyMansion.Game/Items/SecondFloor/SilverMedal.h"

namespace WexleyMansion::Game {

namespace {

using FablewrightEngine::Item;

// Opens the question about the butler's room in her conversation.
const std::string SilverMedalGivenFlag = "SilverMedalGiven";
const std::string WanderingEvent = "Wandering";
constexpr int32_t WanderingPeriod = 3;

}  // namespace

Maid::Maid() : WanderingActor(ClassName)
{
    ShortDescription = "maid";
    LongDescription =
        "A maid dressed in black, with a white apron and a small white cloth hat on her head. "
        "She is middle-aged, and there is something sad about her looks.";
    AllowedLocations = {"Foyer",   "Kitchen", "DiningHall", "GreatHall", "SittingRoom",
                        "Library", "Salon",   "Terrace",    "Workshop"};
    MinTurnsInOnePlace = 2;
    MaxTurnsInOnePlace = 5;
    GameState().SetDaemon(this, WanderingEvent, WanderingPeriod);
}

bool Maid::CanAccept(Item& item) { return FablewrightEngine::IsExactly<SilverMedal>(&item); }

void Maid::Accept(Item& item)
{
    SayAsActor("Oh, thank you very much! I have been looking for this medal!");
    // The medal can be given only once, so the points need no guard.
    GameState().AddScore(2);
    if (item.Container != nullptr) item.Container->RemoveContent(item);
    GameState().SetGameFlag(SilverMedalGivenFlag);
}

void Maid::Refuse(Item& item)
{
    if (FablewrightEngine::IsExactly<DirtySilverMedal>(&item)) {
        SayAsActor(
            "It looks similar to the medal I have lost, but this one is so much more\ndirtier "
            "than mine was! I do not want this!");
        return;
    }
    WanderingActor::Refuse(item);
}

void Maid::OnIdle()
{
    const int32_t draw = GameState().NextRandom(100);
    if (draw < 25) {
        Say("The maid mops the floor.");
    } else if (draw < 50) {
        Say("The maid sweeps the floor.");
    } else if (draw < 75) {
        Say("The maid cleans some dust.");
    }
}

}  // namespace WexleyMansion::Game
