// The builder of the cemetery beyond the garden gate: its three rooms, the family mausoleum
// with its door, its fifteen crypts and the hidden chamber behind the fifth northern one.
#include "WexleyMansion.Game/Game.h"

#include "FablewrightEngine/FluentGameDSL/DSL.h"
#include "FablewrightEngine/GameState.h"
#include "WexleyMansion.Game/Items/Cemetery/FifthEasternCrypt.h"
#include "WexleyMansion.Game/Items/Cemetery/FifthNorthernCrypt.h"
#include "WexleyMansion.Game/Items/Cemetery/FifthNorthernCryptInside.h"
#include "WexleyMansion.Game/Items/Cemetery/FifthSouthernCrypt.h"
#include "WexleyMansion.Game/Items/Cemetery/FirstEasternCrypt.h"
#include "WexleyMansion.Game/Items/Cemetery/FirstNorthernCrypt.h"
#include "WexleyMansion.Game/Items/Cemetery/FirstSouthernCrypt.h"
#include "WexleyMansion.Game/Items/Cemetery/FourthEasternCrypt.h"
#include "WexleyMansion.Game/Items/Cemetery/FourthNorthernCrypt.h"
#include "WexleyMansion.Game/Items/Cemetery/FourthSouthernCrypt.h"
#include "WexleyMansion.Game/Items/Cemetery/MausoleumDoor.h"
#include "WexleyMansion.Game/Items/Cemetery/SecondEasternCrypt.h"
#include "WexleyMansion.Game/Items/Cemetery/SecondNorthernCrypt.h"
#include "WexleyMansion.Game/Items/Cemetery/SecondSouthernCrypt.h"
#include "WexleyMansion.Game/Items/Cemetery/ThirdEasternCrypt.h"
#include "WexleyMansion.Game/Items/Cemetery/ThirdNorthernCrypt.h"
#include "WexleyMansion.Game/Items/Cemetery/ThirdSouthernCrypt.h"
#include "WexleyMansion.Game/Items/SecondFloor/MasterBedroomKey.h"
#include "WexleyMansion.Game/Rooms/Cemetery/Cemetery.h"
#include "WexleyMansion.Game/Rooms/Cemetery/FrontOfMausoleum.h"
#include "WexleyMansion.Game/Rooms/Cemetery/Mausoleum.h"

namespace WexleyMansion::Game {

using FablewrightEngine::DSL;
using FablewrightEngine::ItemFlags;
using FablewrightEngine::RoomDirections;

// Builds the three cemetery rooms in the order they are reached. Each CreateItem or CreateProp
// registers an item in the game state. AddContainedItem then places it in a room or in another
// item. Items created without being placed, such as the mausoleum door, exist in the state with no
// container.
void Game::InitializeCemetery(FablewrightEngine::GameState& state)
{
    // The first room has two props. The far-off mausoleum is OutOfReach and the grave is TooLarge,
    // so each is refused in its own way.
    auto* cemetery = DSL::CreateRoom<Cemetery>(state);
    // Seen from afar, so it cannot be entered from here.
    DSL::AddContainedItem(
        cemetery,
        DSL::WithFlags(DSL::CreateProp(state, "mausoleum", "The mausoleum is to the east of here.",
                                       "mausoleum"),
                       ItemFlags::OutOfReach));
    DSL::AddContainedItem(
        cemetery, DSL::WithFlags(DSL::CreateProp(state, "grave", "Looks like a normal grave to me.",
                                                 "grave gravestone tomb tombstone"),
                                 ItemFlags::TooLarge));

    // This room holds a second, separate "mausoleum" prop. Unlike the one in the cemetery, this
    // one can be entered.
    auto* frontOfMausoleum = DSL::CreateRoom<FrontOfMausoleum>(state);
    // Entering the building here goes east, through its door.
    DSL::AddContainedItem(
        frontOfMausoleum,
        DSL::WithEntryDirection(
            DSL::WithFlags(
                DSL::CreateProp(state, "mausoleum",
                                "The mausoleum is the only building of its kind in the "
                                "cemetery.\nIt is built in the style of an ancient greek temple, "
                                "with pillars on the\nfront and a large pediment on top. On the "
                                "pediment the text\n{white}Wexley Family{} is painted in black "
                                "letters.",
                                "wexley family, mausoleum"),
                ItemFlags::TooLarge),
            RoomDirections::East));
    // Created but not placed. As with the cellar doors, it is linked to its rooms once every area
    // is built.
    DSL::CreateItem<MausoleumDoor>(state);

    // The fifteen crypts are each a class of their own, one for each wall position: five north,
    // five east and five south.
    auto* mausoleum = DSL::CreateRoom<Mausoleum>(state);
    DSL::AddContainedItem(mausoleum, DSL::CreateItem<FirstNorthernCrypt>(state));
    DSL::AddContainedItem(mausoleum, DSL::CreateItem<SecondNorthernCrypt>(state));
    DSL::AddContainedItem(mausoleum, DSL::CreateItem<ThirdNorthernCrypt>(state));
    DSL::AddContainedItem(mausoleum, DSL::CreateItem<FourthNorthernCrypt>(state));
    DSL::AddContainedItem(mausoleum, DSL::CreateItem<FifthNorthernCrypt>(state));
    // The chamber starts closed, so the key and the note stay hidden until the crypt is forced;
    // the crypt finds the note by its id.
    auto* inside = DSL::CreateItem<FifthNorthernCryptInside>(state);
    // The key goes into the chamber, not into the room. It is reachable only when the chamber is
    // open.
    DSL::AddContainedItem(inside, DSL::CreateItem<MasterBedroomKey>(state));
    // The id "CryptNote" is what the crypt looks the note up by, so it must not change. WithFlags
    // adds Useless first, then WithoutFlags removes Silent, on top of whatever flags the readable
    // prop starts with.
    DSL::AddContainedItem(
        inside,
        DSL::WithoutFlags(DSL::WithFlags(DSL::CreateReadableProp(
                                             state, "CryptNote", "note",
                                             "A dirty piece of paper with some text on it.",
                                             "The note reads: Key to be used only in utmost "
                                             "emergency, in the case of unforeseen circumstances!",
                                             "note"),
                                         ItemFlags::Useless),
                          ItemFlags::Silent));
    // The chamber is placed in the room only after its contents have been put into it. It comes
    // right after the fifth northern crypt, which opens onto it.
    DSL::AddContainedItem(mausoleum, inside);
    DSL::AddContainedItem(mausoleum, DSL::CreateItem<FirstEasternCrypt>(state));
    DSL::AddContainedItem(mausoleum, DSL::CreateItem<SecondEasternCrypt>(state));
    DSL::AddContainedItem(mausoleum, DSL::CreateItem<ThirdEasternCrypt>(state));
    DSL::AddContainedItem(mausoleum, DSL::CreateItem<FourthEasternCrypt>(state));
    DSL::AddContainedItem(mausoleum, DSL::CreateItem<FifthEasternCrypt>(state));
    DSL::AddContainedItem(mausoleum, DSL::CreateItem<FirstSouthernCrypt>(state));
    DSL::AddContainedItem(mausoleum, DSL::CreateItem<SecondSouthernCrypt>(state));
    DSL::AddContainedItem(mausoleum, DSL::CreateItem<ThirdSouthernCrypt>(state));
    DSL::AddContainedItem(mausoleum, DSL::CreateItem<FourthSouthernCrypt>(state));
    // This completes the fifteen crypts that the "crypts" prop text counts. Adding or removing a
    // crypt means changing that text too.
    DSL::AddContainedItem(mausoleum, DSL::CreateItem<FifthSouthernCrypt>(state));
    // The bouquet points at the crypt that holds the key.
    DSL::AddContainedItem(
        mausoleum,
        DSL::CreateProp(state, "MausoleumFlowers", "funerary bouquet",
                        "The funerary bouquet is on the floor in front of the fifth crypt on "
                        "the north. It has white lillies and roses and some green leaves in "
                        "between.",
                        "funerary fresh, bouquet flower flowers"));
    // One prop answers for the crypts as a group, while each crypt item answers for itself. Its
    // text asks the player to name a single crypt.
    DSL::AddContainedItem(
        mausoleum,
        DSL::CreateProp(state, "MausoleumCrypts", "crypts",
                        "There are 15 crypts here, five on the northern wall, five on the "
                        "eastern wall and five on the southern wall. If you want to take a "
                        "closer look, tell me which one you want to examine.",
                        "crypts"));
}

}  // namespace WexleyMansion::Game
