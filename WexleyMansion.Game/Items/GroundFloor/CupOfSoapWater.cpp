// Using or pouring the soap water on the glass cabinet's hinges unlocks the cabinet.
#include "WexleyMansion.Game/Items/GroundFloor/CupOfSoapWater.h"

#include <string>

#include "FablewrightEngine/GameEntities/CommonItems/WaterTap.h"
#include "FablewrightEngine/GameState.h"
#include "WexleyMansion.Game/Items/GroundFloor/Cup.h"
#include "WexleyMansion.Game/Items/GroundFloor/GlassCabinet.h"
#include "WexleyMansion.Game/Items/GroundFloor/GlassCabinetHinge.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

CupOfSoapWater::CupOfSoapWater() : Item(ClassName)
{
    ShortDescription = "cup of soap water";
    LongDescription = "A porcelain cup, that contains soapy water.";
}

// Naming either the cabinet or its hinges leads to the same lubrication. For the hinges, the
// cabinet is looked up in the game state, because the hinge prop is a separate item.
bool CupOfSoapWater::OnUseWith(Item& indirectObject)
{
    if (IsExactly<GlassCabinet>(&indirectObject)) {
        Lubricate(static_cast<GlassCabinet&>(indirectObject));
    } else if (IsExactly<GlassCabinetHinge>(&indirectObject)) {
        Lubricate(*GameState().Find<GlassCabinet>());
    } else if (IsExactly<WaterTap>(&indirectObject)) {
        Say("It is already filled.");
    } else {
        Say("I don't know how to do that.");
    }
    return true;
}

// Both pour verbs share Pour and differ only in the preposition used in the refusal text.
bool CupOfSoapWater::OnPourInto(Item& indirectObject) { return Pour(indirectObject, " into "); }

bool CupOfSoapWater::OnPourOnto(Item& indirectObject) { return Pour(indirectObject, " onto "); }

bool CupOfSoapWater::Pour(Item& target, const char* preposition)
{
    // Only the hinges take the soap water; poured over the cabinet it would just run off.
    if (IsExactly<GlassCabinetHinge>(&target)) {
        Lubricate(*GameState().Find<GlassCabinet>());
    } else {
        Say("I don't think I should pour " + TheDesc() + preposition + target.TheDesc() + ".");
    }
    return true;
}

// Sources other than a tap go to the engine's default handling.
bool CupOfSoapWater::OnFillFrom(Item& indirectObject)
{
    if (!IsExactly<WaterTap>(&indirectObject)) return Item::OnFillFrom(indirectObject);
    Say("It is already filled.");
    return true;
}

// The cabinet is unlocked and the points are given before the swap, so the empty cup takes this
// item's place only after the cabinet has changed.
void CupOfSoapWater::Lubricate(GlassCabinet& cabinet)
{
    // Clearing Locked lets GlassCabinet::OnOpen fall through to the container's normal opening.
    // Closed stays set, so the player still has to open the cabinet.
    cabinet.UnsetState(ItemState::Locked);
    Say("You lubricate " + cabinet.TheDesc() + " hinges with the soap water.");
    GameState().AddScore(2);
    // The empty Cup comes back in this one's place, so it can be filled again. The cup's own flag
    // keeps a second filling from scoring.
    GameState().SwapItems(this, GameState().Find<Cup>());
}

}  // namespace WexleyMansion::Game
