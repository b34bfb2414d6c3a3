// Ringing the doorbell: the first ring scores and has the butler open the front door soon after.
#include "WexleyMansion.Game/Items/GroundFloor/MansionDoorBell.h"

#include "FablewrightEngine/GameState.h"
#include "WexleyMansion.Game/Actors/Butler.h"
#include "WexleyMansion.Game/Items/GroundFloor/MansionDoor.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

namespace {

// Game flag set by the first ring, so later rings only print the bell's sound and the point and
// the butler come once.
constexpr const char* RangFlag = "MansionDoorBellRang";
constexpr const char* OpenDoorEvent = "OpenDoor";

}  // namespace

MansionDoorBell::MansionDoorBell() : Prop(ClassName)
{
    ShortDescription = "thick rope";
    LongDescription =
        "A thick yellowish rope comes down from a small hole above the door. It has to be the "
        "doorbell.";
}

bool MansionDoorBell::OnPull()
{
    Say("DING DONG!");
    if (GameState().HasGameFlag(RangFlag)) return true;
    GameState().SetGameFlag(RangFlag);
    GameState().AddScore(1);
    // Asks the game state to send OpenDoorEvent back to this rope after a delay of 2, and OnEvent
    // below opens the door.
    GameState().SetTrigger(this, OpenDoorEvent, 2);
    return true;
}

// Using the rope counts as pulling it.
bool MansionDoorBell::OnUse() { return OnPull(); }

void MansionDoorBell::OnEvent(const std::string& name)
{
    // Any other event reaching the rope is ignored.
    if (name != OpenDoorEvent) return;
    Say("");
    Say("The mansion door opens and an elderly man looks out at you from inside. The way he is "
        "dressed tells you that he must be the butler.");
    Say("");
    GameState().Find<Butler>()->SayAsActor("Please do come in.");
    Say("He then steps back away from the door.");
    // Clearing both Locked and Closed leaves the front door open, so the player can walk in
    // without a key.
    GameState().Find<MansionDoor>()->UnsetState(ItemState::Locked | ItemState::Closed);
}

}  // namespace WexleyMansion::Game
