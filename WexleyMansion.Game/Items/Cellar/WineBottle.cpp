// Pouring from the plain bottle: it never runs out, and its cork does not stop pouring.
#include "WexleyMansion.Game/Items/Cellar/WineBottle.h"

#include "FablewrightEngine/GameEntities/Container.h"
#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/Utils/StringExtensions.h"
#include "WexleyMansion.Game/Items/Cellar/DruggedWineBottle.h"
#include "WexleyMansion.Game/Items/GroundFloor/SleepingPill.h"
#include "WexleyMansion.Game/Items/GroundFloor/WineGlass.h"
#include "WexleyMansion.Game/Items/GroundFloor/WineGlassWithWine.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

// The bottle is closable and starts closed, but none of the pour paths in this file checks State,
// so a corked bottle still pours; picking it up is worth one point.
WineBottle::WineBottle() : Item(ClassName)
{
    ShortDescription = "wine bottle";
    LongDescription = "A fine bottle of wine.";
    ScoreForPickingUp = 1;
    Flags = ItemFlags::Closable;
    State = ItemState::Closed;
}

// Only a glass of exactly the WineGlass type is swapped for fullGlass; any other glass reaching
// here gets the already-full reply, and both branches report the command as handled.
bool WineBottle::PourIntoGlass(Item& glass, Item& fullGlass)
{
    if (IsExactly<WineGlass>(&glass)) {
        // The description is taken before SwapItems so the message names the empty glass as it was
        // before the full one replaced it.
        const std::string desc = glass.TheDesc();
        glass.GameState().SwapItems(&glass, &fullGlass);
        Say("You pour wine into " + desc + ".");
    } else {
        Say(StringExtensions::Capitalize(glass.TheDesc()) + " is already full.");
    }
    return true;
}

bool WineBottle::OnUseWith(Item& other)
{
    // The pill is checked first; glasses go to PourIntoGlass with the full glass found in the game
    // state, and anything else gets a refusal that still counts as handled.
    if (IsExactly<SleepingPill>(&other)) {
        PutSleepingPillIntoBottle(static_cast<SleepingPill&>(other));
        return true;
    }
    if (IsAnyWineGlass(other)) return PourIntoGlass(other, *GameState().Find<WineGlassWithWine>());
    Say("I don't know how to do that.");
    return true;
}

bool WineBottle::OnPourInto(Item& other)
{
    // Pouring into and putting into a wine glass both lead to the use-with path, so each phrasing
    // fills the glass the same way; other targets keep the base behaviour.
    if (IsAnyWineGlass(other)) return OnUseWith(other);
    return Item::OnPourInto(other);
}

bool WineBottle::OnPutInto(Item& other)
{
    if (IsAnyWineGlass(other)) return OnUseWith(other);
    return Item::OnPutInto(other);
}

// The award needs no flag: the plain bottle is out of play once it is given.
void WineBottle::PutSleepingPillIntoBottle(SleepingPill& pill)
{
    // Taken before the swap puts the drugged bottle in this bottle's place, so the message still
    // names the plain bottle.
    const std::string bottleDesc = TheDesc();
    GameState().SwapItems(this, GameState().Find<DruggedWineBottle>());
    // The pill is taken out of whatever holds it; a pill with no Container is left as it is.
    if (pill.Container != nullptr) pill.Container->RemoveContent(pill);
    Say("You drop " + pill.TheDesc() + " into " + bottleDesc +
        ", and shake it so it would dissolve.\nDrugged wine, et voila!");
    GameState().AddScore(2);
}

}  // namespace WexleyMansion::Game
