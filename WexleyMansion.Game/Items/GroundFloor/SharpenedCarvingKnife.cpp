// Cutting one piece of meat with the sharp knife; the knife needs no more sharpening.
#include "WexleyMansion.Game/Items/GroundFloor/SharpenedCarvingKnife.h"

#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/Utils/StringExtensions.h"
#include "WexleyMansion.Game/Items/GroundFloor/Knifesharpener.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

namespace {

// The meat's classes live with the cellar's items; their internal ids are those classes' names.
constexpr const char* MeatSlabId = "MeatSlab";
constexpr const char* MeatPieceId = "MeatPiece";

}  // namespace

SharpenedCarvingKnife::SharpenedCarvingKnife() : Item(ClassName)
{
    ShortDescription = "sharp carving knife";
    LongDescription =
        "A nice carving knife. Its wooden handle is decorated with a celtic pattern, and the "
        "blade is now very sharp.";
}

bool SharpenedCarvingKnife::OnUseWith(Item& indirectObject)
{
    if (indirectObject.InternalId == MeatSlabId) {
        CutMeat(indirectObject);
    } else if (IsExactly<Knifesharpener>(&indirectObject)) {
        Say(StringExtensions::Capitalize(TheDesc()) + " is already pretty sharp!");
    } else {
        Say("I don't know how to do that.");
    }
    return true;
}

void SharpenedCarvingKnife::CutMeat(Item& slab)
{
    // The dog needs only the one piece.
    if (HasItemFlag("MeatCut")) {
        Say("You already cut a piece of meat. No need for more (at least for now).");
        return;
    }
    SetItemFlag("MeatCut");
    Item* piece = GameState().FindObject(MeatPieceId);
    GameState().Player->AddContent(*piece);
    Say("You cut " + piece->ADesc() + " from " + slab.TheDesc());
    GameState().AddScore(2);
}

}  // namespace WexleyMansion::Game
