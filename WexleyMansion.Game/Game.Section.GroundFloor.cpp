// The builder of the mansion's ground floor: its thirteen rooms, what stands in them, the butler
// and the maid, the two taps, its doors and the objects that wait out of play for their puzzles.
#include "WexleyMansion.Game/Game.h"

#include <memory>
#include <string>

#include "FablewrightEngine/FluentGameDSL/ContainerDSL.h"
#include "FablewrightEngine/FluentGameDSL/DSL.h"
#include "FablewrightEngine/GameEntities/CommonItems/WaterTap.h"
#include "FablewrightEngine/GameEntities/ItemFlags.h"
#include "FablewrightEngine/GameEntities/RoomDirections.h"
#include "FablewrightEngine/GameState.h"
#include "WexleyMansion.Game/Actors/Butler.h"
#include "WexleyMansion.Game/Actors/Maid.h"
#include "WexleyMansion.Game/Items/GroundFloor/CarrotSeeds.h"
#include "WexleyMansion.Game/Items/GroundFloor/CarvingKnife.h"
#include "WexleyMansion.Game/Items/GroundFloor/CircuitBreaker.h"
#include "WexleyMansion.Game/Items/GroundFloor/CircuitBreakerBox.h"
#include "WexleyMansion.Game/Items/GroundFloor/CircuitBreakerKeypad.h"
#include "WexleyMansion.Game/Items/GroundFloor/Cup.h"
#include "WexleyMansion.Game/Items/GroundFloor/CupOfSoapWater.h"
#include "WexleyMansion.Game/Items/GroundFloor/CupOfWater.h"
#include "WexleyMansion.Game/Items/GroundFloor/DiningHallLargePainting.h"
#include "WexleyMansion.Game/Items/GroundFloor/DiningHallMediumPainting.h"
#include "WexleyMansion.Game/Items/GroundFloor/DiningHallSmallPainting.h"
#include "WexleyMansion.Game/Items/GroundFloor/GlassCabinet.h"
#include "WexleyMansion.Game/Items/GroundFloor/GlassCabinetHinge.h"
#include "WexleyMansion.Game/Items/GroundFloor/Knifesharpener.h"
#include "WexleyMansion.Game/Items/GroundFloor/MansionDoor.h"
#include "WexleyMansion.Game/Items/GroundFloor/MansionDoorBell.h"
#include "WexleyMansion.Game/Items/GroundFloor/MansionGate.h"
#include "WexleyMansion.Game/Items/GroundFloor/PinkNote.h"
#include "WexleyMansion.Game/Items/GroundFloor/SharpenedCarvingKnife.h"
#include "WexleyMansion.Game/Items/GroundFloor/SleepingPill.h"
#include "WexleyMansion.Game/Items/GroundFloor/SmallSack.h"
#include "WexleyMansion.Game/Items/GroundFloor/SmallSoapBar.h"
#include "WexleyMansion.Game/Items/GroundFloor/TerraceDoor.h"
#include "WexleyMansion.Game/Items/GroundFloor/WineCellarKey.h"
#include "WexleyMansion.Game/Items/GroundFloor/WineGlass.h"
#include "WexleyMansion.Game/Items/GroundFloor/WineGlassWithDruggedWine.h"
#include "WexleyMansion.Game/Items/GroundFloor/WineGlassWithWine.h"
#include "WexleyMansion.Game/Items/GroundFloor/YellowNote.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/DiningHall.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/Foyer.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/FrontOfMansion.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/GreatHall.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/Kitchen.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/Library.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/MaidsRoom.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/Pantry.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/Salon.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/SittingRoom.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/Terrace.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/Toilet.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/Workshop.h"

namespace WexleyMansion::Game {

namespace FW = FablewrightEngine;
using FW::ContainerDSL;
using FW::DSL;
using F = FW::ItemFlags;

namespace {

// The two container shapes the floor uses again and again: a fixed box that starts closed, and
// a fixed surface. Their ids come from the short description.
FW::Container* ClosedBox(FW::GameState& state, const std::string& sdesc, const std::string& ldesc,
                         const std::string& words)
{
    // The chain runs from the inside out: the container is made first, then given box behaviour,
    // then marked closed, and the outermost call's result is what callers fill and place. Like
    // every container made without an explicit id, its id is taken from the short description, so
    // a second "cardboard box" gets a different id from the first.
    return ContainerDSL::IsClosed(
        ContainerDSL::ActAsBox(DSL::CreateContainer(state, sdesc, ldesc, words)));
}

FW::Container* Surface(FW::GameState& state, const std::string& sdesc, const std::string& ldesc,
                       const std::string& words)
{
    // Unlike ClosedBox, nothing here closes the container, so whatever is added to it lies open to
    // view. The sinks and the glass table use it to hold taps, soap and glasses.
    return ContainerDSL::ActAsSurface(DSL::CreateContainer(state, sdesc, ldesc, words));
}

// The butler and the maid are created with the words given here, speak their scripts and stand
// in their rooms before the player exists, so nobody sees them arrive.
template <class TActor>
TActor* SetUpActor(FW::GameState& state, const std::string& words, const char* script,
                   FW::Room& room)
{
    // The one-string CreateItem overload gives the actor its words. WithDialog then attaches the
    // script loaded from the embedded resource named by script, for example "butler.acd" for the
    // butler.
    TActor* actor = DSL::WithDialog(DSL::CreateItem<TActor>(state, words),
                                    Game::LoadActorDialogFromEmbeddedResource(script));
    // The room must already exist in state, so each builder calls CreateRoom before it calls this
    // helper.
    actor->Enter(room, FW::RoomDirections::None);
    return actor;
}

// This is the first builder InitializeGroundFloor runs, so any id it derives from a short
// description is the first of its kind in the whole world.
void BuildFrontOfMansion(FW::GameState& state)
{
    auto* front = DSL::CreateRoom<FrontOfMansion>(state);

    // The rope answers to more names than its class should fix.
    auto* bell = state.AddItem(std::make_unique<MansionDoorBell>(), {"rope", "bell", "doorbell"},
                               {"thick", "yellowish", "yellow"});
    // AddItem is called directly with separate noun and adjective lists, rather than through the
    // "adjectives, nouns" word string the DSL helpers take. So "rope", "bell" and "doorbell" are
    // all nouns, and "thick", "yellowish" and "yellow" all adjectives.
    DSL::AddContainedItem(front, bell);

    // Fixed and Silent are combined with the bitwise or, so the doormat carries both flags at
    // once.
    auto* doormat = DSL::WithFlags(
        DSL::CreateItem(state, "doormat", "A furry doormat that is affixed in front of the door.",
                        "mat doormat"),
        F::Fixed | F::Silent);
    DSL::AddContainedItem(front, doormat);

    // Entering the mansion means walking south, through its front door.
    auto* mansion = DSL::WithEntryDirection(
        DSL::WithFlags(
            DSL::CreateProp(
                state, "mansion",
                "The mansion is a two-story building with a tower rising above it. It is built "
                "mostly of red brick, with white sandstone decorating the facade, and it has many "
                "windows. Its style is that of the late 18th century, mixed with gothic and "
                "victorian elements.",
                "mansion"),
            F::TooLarge),
        FW::RoomDirections::South);
    // The mansion prop only describes the building. Being added to the front room is what lets the
    // player refer to it there.
    DSL::AddContainedItem(front, mansion);

    // The door and the gate are made here but added to no room. Whatever places them is up to
    // their own classes, and the same holds for the other door items on both floors.
    DSL::CreateItem<MansionDoor>(state);
    DSL::CreateItem<MansionGate>(state);
}

void BuildFoyer(FW::GameState& state)
{
    auto* foyer = DSL::CreateRoom<Foyer>(state);

    // The butler stands in the foyer from the start. His words are the single noun "butler",
    // because the string has no comma.
    SetUpActor<Butler>(state, "butler", "butler.acd", *foyer);

    // With no explicit id, this prop's id comes from "stairs". Because the ground floor is built
    // first, the landing's stairs upstairs get the suffixed id.
    DSL::AddContainedItem(
        foyer,
        DSL::CreateProp(state, "stairs",
                        "Wide wooden stairs lead upstairs. They are covered with a red carpet.",
                        "wide red, stairs carpet staircase"));
    DSL::AddContainedItem(
        foyer, DSL::CreateProp(state, "panels",
                               "The walls are covered with wooden panels. They are made from some "
                               "sort of dark red wood (or maybe it's the oil that gives it this "
                               "dark look).",
                               "wood wooden, panel panels"));
}

void BuildDiningHall(FW::GameState& state)
{
    auto* hall = DSL::CreateRoom<DiningHall>(state);

    // The three paintings share the nouns "painting paintings". Only the adjective before the
    // comma (large, medium or small) tells them apart.
    DSL::AddContainedItem(
        hall, DSL::CreateItem<DiningHallLargePainting>(state, "large, painting paintings"));
    DSL::AddContainedItem(
        hall, DSL::CreateItem<DiningHallMediumPainting>(state, "medium, painting paintings"));
    DSL::AddContainedItem(
        hall, DSL::CreateItem<DiningHallSmallPainting>(state, "small, painting paintings"));
    DSL::AddContainedItem(
        hall, DSL::CreateProp(state, "table",
                              "The dining table is made of maple wood, and looks pretty sturdy "
                              "and heavy. It is a very long, and sits probably about 20 people.",
                              "dining, table"));
    DSL::AddContainedItem(
        hall, DSL::CreateProp(state, "chair", "A simple wooden chair.", "wood wooden, chair"));

    // The cabinet is filled before it is placed, so the knife and the hinge are inside it from the
    // moment it appears in the hall.
    auto* cabinet = DSL::CreateItem<GlassCabinet>(state);
    DSL::AddContainedItem(cabinet, DSL::CreateItem<CarvingKnife>(state));
    DSL::AddContainedItem(cabinet, DSL::CreateItem<GlassCabinetHinge>(state));
    DSL::AddContainedItem(hall, cabinet);

    // The sharpened knife exists from the start but lies in no room. It waits out of play until
    // the knife puzzle brings it in.
    DSL::CreateItem<SharpenedCarvingKnife>(state);
}

void BuildKitchen(FW::GameState& state)
{
    auto* kitchen = DSL::CreateRoom<Kitchen>(state);

    // A closed box, so the cup inside stays out of view until the cupboard is opened.
    auto* cupboard = ClosedBox(state, "kitchen cupboard",
                               "A standard issue white kitchen cupboard (you know the one that "
                               "gets added to houses where people have no say in what kind of "
                               "cupboards they want).",
                               "standard issue kitchen, cupboard");
    DSL::AddContainedItem(cupboard, DSL::CreateItem<Cup>(state));
    DSL::AddContainedItem(kitchen, cupboard);

    auto* drawer = ClosedBox(state, "kitchen drawer", "A wooden drawer", "wooden kitchen, drawer");
    DSL::AddContainedItem(drawer, DSL::CreateItem<Knifesharpener>(state));
    DSL::AddContainedItem(kitchen, drawer);

    // "kitchen,sink" follows the same split: "kitchen" is the adjective and "sink" the noun, with
    // no space needed after the comma.
    auto* sink = Surface(state, "sink", "Kitchen sink with a tap.", "kitchen,sink");
    // This tap is given the explicit id "KitchenTap" and its own factory, Game::CreateKitchenTap.
    // The toilet's tap has the same short description and the same words, so the id is what keeps
    // the two apart.
    DSL::AddContainedItem(sink, DSL::CreateCommonItem<FW::WaterTap>(
                                    state, "KitchenTap", "tap", "An ordinary water tap",
                                    "hot cold,tap watertap", &Game::CreateKitchenTap));
    DSL::AddContainedItem(kitchen, sink);

    // Both filled cups are made here but placed nowhere, waiting out of play like the sharpened
    // knife.
    DSL::CreateItem<CupOfWater>(state);
    DSL::CreateItem<CupOfSoapWater>(state);
}

void BuildSittingRoom(FW::GameState& state)
{
    auto* room = DSL::CreateRoom<SittingRoom>(state);

    // Read from the inside out: the container becomes a box, is listed in the room, is flagged
    // Useless and is finally closed. ListInRoom appears only on this container on this floor.
    auto* box = ContainerDSL::IsClosed(DSL::WithFlags(
        ContainerDSL::ListInRoom(ContainerDSL::ActAsBox(DSL::CreateContainer(
            state, "box", "A simple cardboard box, with a label attached.", "cardboard, box"))),
        F::Useless));
    // The sack starts inside the closed box, so it is only seen once the box is opened.
    DSL::AddContainedItem(box, DSL::CreateItem<SmallSack>(state));
    DSL::AddContainedItem(room, box);

    // Attached to the box in the story, but it stands in the room, beside the box.
    DSL::AddContainedItem(
        room, DSL::CreateReadableProp(state, "label",
                                      "A label that is attached to the box. There is something "
                                      "written on it.",
                                      "It says: \"Please pack everything that is fragile into "
                                      "these cloth sacks for better protection!\"",
                                      "label"));
}

void BuildGreatHall(FW::GameState& state)
{
    auto* hall = DSL::CreateRoom<GreatHall>(state);
    // The maid waits in the great hall. The hall holds nothing else, so she is all there is in it.
    SetUpActor<Maid>(state, "maid", "maid.acd", *hall);
}

void BuildToilet(FW::GameState& state)
{
    auto* toilet = DSL::CreateRoom<Toilet>(state);

    // The soap bar sits openly on this sink beside the second tap. That tap's id, "ToiletTap", and
    // its factory, Game::CreateToiletTap, keep it distinct from the kitchen's tap.
    auto* sink = Surface(state, "toilet sink", "A white toilet sink with a tap.", "toilet,sink");
    DSL::AddContainedItem(sink, DSL::CreateItem<SmallSoapBar>(state));
    DSL::AddContainedItem(sink, DSL::CreateCommonItem<FW::WaterTap>(
                                    state, "ToiletTap", "tap", "An ordinary water tap",
                                    "hot cold,tap watertap", &Game::CreateToiletTap));
    DSL::AddContainedItem(toilet, sink);

    // The soap bar knows the toilet by this id.
    DSL::AddContainedItem(toilet, DSL::AsDecoration(DSL::CreateItem(state, "ToiletToilet", "toilet",
                                                                    "A white porcelain toilet.",
                                                                    "white porcelain, toilet")));
    // Like the toilet, the seat has an explicit id, so it does not depend on how many other
    // "toilet seat" items exist.
    DSL::AddContainedItem(
        toilet, DSL::AsDecoration(DSL::CreateItem(state, "ToiletSeat", "toilet seat",
                                                  "Marble textured toilet seat. Really neat.",
                                                  "marble textured toilet, seat")));
}

void BuildSalon(FW::GameState& state)
{
    auto* salon = DSL::CreateRoom<Salon>(state);

    // The key to the wine cellar is hidden in this closed cupboard. Its words are those of the
    // dressing room's closet upstairs, except for the noun.
    auto* cupboard = ClosedBox(state, "cupboard", "An antique cupboard made out of maplewood.",
                               "maple maplewood ornate antique,cupboard");
    DSL::AddContainedItem(cupboard, DSL::CreateItem<WineCellarKey>(state));
    DSL::AddContainedItem(salon, cupboard);

    // The empty wine glass starts in plain view on the open table.
    auto* table = Surface(state, "glass table", "A glass table to serve drinks.", "glass, table");
    DSL::AddContainedItem(table, DSL::CreateItem<WineGlass>(state));
    DSL::AddContainedItem(salon, table);

    DSL::AddContainedItem(
        salon, DSL::CreateProp(state, "window", "Through the window you can see a dark forest.",
                               "window"));

    // The two filled glasses stay out of play until the empty glass is filled or drugged.
    DSL::CreateItem<WineGlassWithWine>(state);
    DSL::CreateItem<WineGlassWithDruggedWine>(state);
}

void BuildLibrary(FW::GameState& state)
{
    auto* library = DSL::CreateRoom<Library>(state);

    // A plain container: the notes hang on it, and it neither closes nor is fixed.
    auto* board = DSL::CreateContainer(state, "notice board",
                                       "A notice board that can be used to attach small note "
                                       "papers to. Currently there is a yellow and a pink note "
                                       "there.",
                                       "notice,board");
    // The notes start on the board, matching the board's description, which names a yellow and a
    // pink note.
    DSL::AddContainedItem(board, DSL::CreateItem<YellowNote>(state));
    DSL::AddContainedItem(board, DSL::CreateItem<PinkNote>(state));
    DSL::AddContainedItem(library, board);

    // This is the first "wooden shelf" in the world, so it keeps the plain id. The tower's shelf
    // and the shed's shelf get suffixed ids after it.
    auto* shelf = ContainerDSL::ActAsSurface(DSL::WithFlags(
        DSL::CreateContainer(state, "wooden shelf",
                             "Wooden shelves line the walls of the library room, filled with "
                             "thousands of books.",
                             "wood wooden, shelf shelves"),
        F::Fixed | F::TooLarge));
    // The books are one Fixed, Useless container called "book". The tower later makes another with
    // the same short description, which therefore gets the suffixed id.
    DSL::AddContainedItem(
        shelf, DSL::WithFlags(DSL::CreateContainer(state, "book",
                                                   "Random books of fiction, history, cooking, "
                                                   "housekeeping - nothing that would really help "
                                                   "you find the will.",
                                                   "book books"),
                              F::Fixed | F::Useless));
    DSL::AddContainedItem(library, shelf);
}

void BuildWorkshop(FW::GameState& state)
{
    auto* workshop = DSL::CreateRoom<Workshop>(state);
    // The breaker box and its keypad are two separate items, both placed loose in the workshop.
    DSL::AddContainedItem(workshop, DSL::CreateItem<CircuitBreakerBox>(state));
    DSL::AddContainedItem(workshop, DSL::CreateItem<CircuitBreakerKeypad>(state));
}

void BuildPantry(FW::GameState& state)
{
    auto* pantry = DSL::CreateRoom<Pantry>(state);

    // The carrot seeds lie openly on these shelves, next to the closed cardboard box.
    auto* shelves = Surface(state, "shelves",
                            "The pantry shelves are mostly cleared out and empty, only a few "
                            "things remain.",
                            "pantry, shelf shelves");
    DSL::AddContainedItem(shelves, DSL::CreateItem<CarrotSeeds>(state));

    // Named among what is on the shelves; the thunder symbol hints at the spare breaker.
    auto* box = DSL::WithFlags(
        DSL::WithoutFlags(ClosedBox(state, "cardboard box",
                                    "A plain cardboard box, with a black thunder symbol printed "
                                    "on the side",
                                    "cardboard, box"),
                          F::Silent),
        F::TooLarge);
    // Everything is built from the inside out: the breaker goes into the box, the box onto the
    // shelves, and the shelves into the pantry. Each container is therefore filled before anything
    // holds it.
    DSL::AddContainedItem(box, DSL::CreateItem<CircuitBreaker>(state));
    DSL::AddContainedItem(shelves, box);
    DSL::AddContainedItem(pantry, shelves);
}

void BuildTerrace(FW::GameState& state)
{
    auto* terrace = DSL::CreateRoom<Terrace>(state);

    DSL::AddContainedItem(
        terrace, DSL::CreateProp(state, "wooden deck",
                                 "Nothing special about that, just a wooden deck that you could "
                                 "find in any terrace.",
                                 "wooden, deck"));
    DSL::AddContainedItem(
        terrace, DSL::CreateProp(state, "glass wall",
                                 "The southern wall of the terrace is made of glass. It looks as "
                                 "if it was added later, to close in what used to be an open "
                                 "terrace. A glass door in the middle of it leads south to the "
                                 "gardens.",
                                 "glass, wall glass"));

    // The terrace door is made but not placed here. The key for it lies in the drawer of the
    // butler's room upstairs.
    DSL::CreateItem<TerraceDoor>(state);
}

void BuildMaidsRoom(FW::GameState& state)
{
    auto* room = DSL::CreateRoom<MaidsRoom>(state);

    // The maid's furniture takes explicit "MaidsRoom_" ids. The same short descriptions ("bed",
    // "blanket", "bedside table", "bedside table drawer") recur upstairs, and the explicit ids
    // keep each one separate from the others.
    DSL::AddContainedItem(
        room, DSL::CreateBed(state, "MaidsRoom_Bed", "bed",
                             "A narrow bed covered with a gray blanket.", "narrow, bed"));
    // Acting as an under-hider, the blanket can have things hidden beneath it. The WouldMakeMess
    // flag is combined with that behaviour.
    DSL::AddContainedItem(room, DSL::WithFlags(ContainerDSL::ActAsUnderHider(DSL::CreateContainer(
                                                   state, "MaidsRoom_Blanket", "blanket",
                                                   "An ordinary gray blanket", "gray, blanket")),
                                               F::WouldMakeMess));
    // No key fits it: it stays locked for the whole game.
    DSL::AddContainedItem(
        room, ContainerDSL::IsLocked(ContainerDSL::IsLockable(
                  ContainerDSL::IsClosed(ContainerDSL::ActAsBox(DSL::CreateContainer(
                      state, "MaidsRoom_Cupboard", "large cupboard",
                      "A large wooden cupboard, probably serves to store the clothes or other "
                      "personal things of the maid.",
                      "large, cupboard"))))));
    // The bedside table is an open surface, and it starts empty.
    DSL::AddContainedItem(room, ContainerDSL::ActAsSurface(DSL::CreateContainer(
                                    state, "MaidsRoom_BedsideTable", "bedside table",
                                    "A little bedside table. There is a single drawer in it.",
                                    "little bedside, table")));

    // The table's drawer, placed in the room beside the table rather than on it.
    auto* drawer = ContainerDSL::IsClosed(ContainerDSL::ActAsBox(
        DSL::CreateContainer(state, "MaidsRoom_BedsideTableDrawer", "bedside table drawer",
                             "A simple wooden drawer.", "drawer")));
    // The sleeping pill starts inside the closed drawer, so it stays unseen until the drawer is
    // opened.
    DSL::AddContainedItem(drawer, DSL::CreateItem<SleepingPill>(state));
    DSL::AddContainedItem(room, drawer);
}

}  // namespace

// The builders run one after another, and each call adds its rooms and items to state. Changing
// their order changes which duplicate short descriptions get the plain id. For example, if
// BuildLibrary ran before BuildSalon, the rooms would still be the same, but any derived id the
// two share would swap.
void Game::InitializeGroundFloor(FW::GameState& state)
{
    BuildFrontOfMansion(state);
    BuildFoyer(state);
    BuildDiningHall(state);
    BuildKitchen(state);
    BuildSittingRoom(state);
    BuildGreatHall(state);
    BuildToilet(state);
    BuildSalon(state);
    BuildLibrary(state);
    BuildWorkshop(state);
    BuildPantry(state);
    BuildTerrace(state);
    BuildMaidsRoom(state);
}

}  // namespace WexleyMansion::Game
