// Cutting one piece of meat with the sharp knife; the knife needs no more sharpening.
#include "WexleyMansion.Game/Items/GroundFloor/SharpenedCarvingKnife.h"

#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/Utils/StringExtensions.h"
#include "WexleyMansion.Game/Items/Cellar/MeatPiece.h"
#include "WexleyMansion.Game/Items/Cellar/MeatSlab.h"
#include "WexleyMansion.Game/Items/GroundFloor/Knifesharpener.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

SharpenedCarvingKnife::SharpenedCarvingKnife() : Item(ClassName)
{
    ShortDescription = "sharp carving knife";
    LongDescription =
        "A nice carving knife. Its wooden handle is decorated with a celtic pattern, and the "
        "blade is now very sharp.";
}

bool SharpenedCarvingKnife::OnUseWith(Item& indirectObject)
{
    // Only the slab itself can be cut; any other item, the cut piece included, gets the generic
    // refusal.
    if (IsExactly<MeatSlab>(&indirectObject)) {
        CutMeat(indirectObject);
    } else if (IsExactly<Knifesharpener>(&indirectObject)) {
        // The knife's own name starts the sentence, so it is capitalized.
        Say(StringExtensions::Capitalize(TheDesc()) + " is already pretty sharp!");
    } else {
        Say("I don't know how to do that.");
    }
    // Returns true on every branch, the refusals included.
    return true;
}

void SharpenedCarvingKnife::CutMeat(Item& slab)
{
    // The dog needs only the one piece.
    if (HasItemFlag("MeatCut")) {
        Say("You already cut a piece of meat. No need for more (at least for now).");
        return;
    }
    // The flag goes on the knife before the piece is handed over, so a second cut stops at the
    // check above.
    SetItemFlag("MeatCut");
    MeatPiece* piece = GameState().Find<MeatPiece>();
    // Find fetches the MeatPiece the game state holds, and it goes straight into the player's own
    // contents.
    GameState().Player->AddContent(*piece);
    Say("You cut " + piece->ADesc() + " from " + slab.TheDesc());
    // Two points, earned once because of the MeatCut flag.
    GameState().AddScore(2);
}

}  // namespace WexleyMansion::Game
