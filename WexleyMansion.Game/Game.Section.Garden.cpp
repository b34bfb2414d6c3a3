// The builder of the garden behind the mansion: its five rooms, the gardener and the dog with
// what they carry, the gate to the cemetery, the shed and the key that lies buried.
#include "WexleyMansion.Game/Game.h"

#include "FablewrightEngine/FluentGameDSL/ContainerDSL.h"
#include "FablewrightEngine/FluentGameDSL/DSL.h"
#include "FablewrightEngine/GameState.h"
#include "WexleyMansion.Game/Actors/Dog.h"
#include "WexleyMansion.Game/Actors/Gardener.h"
#include "WexleyMansion.Game/Items/Garden/Crowbar.h"
#include "WexleyMansion.Game/Items/Garden/GardenGate.h"
#include "WexleyMansion.Game/Items/Garden/GardenGateKey.h"
#include "WexleyMansion.Game/Items/Garden/ShedDoor.h"
#include "WexleyMansion.Game/Items/Garden/ShedDoorKey.h"
#include "WexleyMansion.Game/Items/Garden/Shovel.h"
#include "WexleyMansion.Game/Rooms/Garden/FrontOfShed.h"
#include "WexleyMansion.Game/Rooms/Garden/Garden.h"
#include "WexleyMansion.Game/Rooms/Garden/InsideShed.h"
#include "WexleyMansion.Game/Rooms/Garden/SouthGarden.h"
#include "WexleyMansion.Game/Rooms/Garden/VegetableGarden.h"

namespace WexleyMansion::Game {

using FablewrightEngine::ContainerDSL;
using FablewrightEngine::DSL;
using FablewrightEngine::ItemFlags;
using FablewrightEngine::RoomDirections;

void Game::InitializeGarden(FablewrightEngine::GameState& state)
{
    DSL::CreateRoom<Garden>(state);

    auto* vegetableGarden = DSL::CreateRoom<VegetableGarden>(state);
    auto* gardener = DSL::WithDialog(DSL::CreateItem<Gardener>(state),
                                     LoadActorDialogFromEmbeddedResource("gardener.acd"));
    // He hands the key over in conversation, so he holds it before anyone meets him.
    DSL::AddContainedItem(gardener, DSL::CreateItem<ShedDoorKey>(state));
    gardener->Enter(*vegetableGarden, RoomDirections::None);
    // No comma: all four words are nouns.
    DSL::AddContainedItem(
        vegetableGarden,
        DSL::WithFlags(DSL::CreateProp(state, "vegetables",
                                       "There are a lot of vegetables here, beetroot, cucumbers, "
                                       "just to mention a few.\nThe garden is well kept and "
                                       "organized.",
                                       "vegetable vegetables beetroot cucumber"),
                       ItemFlags::WouldMakeMess));
    // Dug up later.
    DSL::CreateItem<GardenGateKey>(state);

    DSL::CreateRoom<SouthGarden>(state);
    DSL::CreateItem<GardenGate>(state);

    auto* frontOfShed = DSL::CreateRoom<FrontOfShed>(state);
    DSL::AddContainedItem(frontOfShed,
                          DSL::CreateProp(state, "shed", "It's a wooden garden shed with a door.",
                                          "wooden wood garden, shed"));
    auto* dog = DSL::WithDialog(DSL::CreateItem<Dog>(state),
                                LoadActorDialogFromEmbeddedResource("dog.acd"));
    DSL::AddContainedItem(dog, DSL::CreateItem<Shovel>(state));
    dog->Enter(*frontOfShed, RoomDirections::None);

    DSL::CreateItem<ShedDoor>(state);

    auto* insideShed = DSL::CreateRoom<InsideShed>(state);
    // The library's and the tower's shelves come first, so this one is "wooden shelf3".
    DSL::AddContainedItem(
        insideShed,
        ContainerDSL::ActAsSurface(DSL::WithFlags(
            DSL::CreateContainer(state, "wooden shelf",
                                 "Wooden shelves line the walls of the shed, but they are empty.",
                                 "wood wooden, shelf shelves"),
            ItemFlags::Fixed | ItemFlags::TooLarge)));
    DSL::AddContainedItem(insideShed, DSL::CreateItem<Crowbar>(state));
}

}  // namespace WexleyMansion::Game
