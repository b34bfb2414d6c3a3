// The builder of the mansion's cellar: the trapdoor down from the kitchen, the four dark rooms
// below, what lies in them and the objects that replace others once a puzzle is solved.
#include "WexleyMansion.Game/Game.h"

#include "FablewrightEngine/FluentGameDSL/DSL.h"
#include "FablewrightEngine/GameState.h"
#include "WexleyMansion.Game/Items/Cellar/CellarLightSwitch.h"
#include "WexleyMansion.Game/Items/Cellar/DruggedWineBottle.h"
#include "WexleyMansion.Game/Items/Cellar/MeatPiece.h"
#include "WexleyMansion.Game/Items/Cellar/MeatSlab.h"
#include "WexleyMansion.Game/Items/Cellar/Potatoes.h"
#include "WexleyMansion.Game/Items/Cellar/SmallSackOfPotatoes.h"
#include "WexleyMansion.Game/Items/Cellar/WineBottle.h"
#include "WexleyMansion.Game/Items/Cellar/WineCellarDoor.h"
#include "WexleyMansion.Game/Items/GroundFloor/CellarTrapdoor.h"
#include "WexleyMansion.Game/Rooms/Cellar/Cellar.h"
#include "WexleyMansion.Game/Rooms/Cellar/Larder.h"
#include "WexleyMansion.Game/Rooms/Cellar/RootCellar.h"
#include "WexleyMansion.Game/Rooms/Cellar/WineCellar.h"

namespace WexleyMansion::Game {

using FablewrightEngine::DSL;
using FablewrightEngine::ItemFlags;

void Game::InitializeCellar(FablewrightEngine::GameState& state)
{
    // Doors are linked to their rooms only once every area is built, so the trapdoor may come
    // before the room it leads to.
    DSL::CreateItem<CellarTrapdoor>(state, "cellar, trapdoor");

    auto* cellar = DSL::CreateRoom<Cellar>(state);
    DSL::AddContainedItem(cellar, DSL::CreateItem<CellarLightSwitch>(state));

    auto* larder = DSL::CreateRoom<Larder>(state);
    DSL::AddContainedItem(
        larder,
        DSL::WithFlags(
            DSL::CreateProp(state, "ice blocks",
                            "Large blocks of ice that help keep the larder cool, even in the "
                            "summer.",
                            "large ice, block cube ice"),
            ItemFlags::TooHeavy));
    DSL::AddContainedItem(larder, DSL::CreateItem<MeatSlab>(state));
    // Cut from the slab later.
    DSL::CreateItem<MeatPiece>(state);

    auto* rootCellar = DSL::CreateRoom<RootCellar>(state);
    DSL::AddContainedItem(rootCellar, DSL::CreateItem<Potatoes>(state));
    // Takes the small sack's place once the sack is filled.
    DSL::CreateItem<SmallSackOfPotatoes>(state);

    DSL::CreateItem<WineCellarDoor>(state, "wine cellar, door");

    auto* wineCellar = DSL::CreateRoom<WineCellar>(state);
    DSL::AddContainedItem(wineCellar, DSL::CreateItem<WineBottle>(state));
    // Takes the bottle's place once the pill is in it.
    DSL::CreateItem<DruggedWineBottle>(state);
}

}  // namespace WexleyMansion::Game
