// The builder of the mansion's second floor: its rooms, the secret passage, the furniture and
// paintings, the lord, the doors and the things that wait out of play for their puzzles.
#include "WexleyMansion.Game/Game.h"

#include <string>

#include "FablewrightEngine/Dialog/ActorDialog.h"
#include "FablewrightEngine/FluentGameDSL/ContainerDSL.h"
#include "FablewrightEngine/FluentGameDSL/DSL.h"
#include "FablewrightEngine/GameEntities/CommonItems/Bed.h"
#include "FablewrightEngine/GameEntities/Container.h"
#include "FablewrightEngine/GameEntities/ItemFlags.h"
#include "FablewrightEngine/GameEntities/RoomDirections.h"
#include "FablewrightEngine/GameState.h"
#include "WexleyMansion.Game/Actors/LordWexley.h"
#include "WexleyMansion.Game/Items/SecondFloor/BrokenCandleHolder.h"
#include "WexleyMansion.Game/Items/SecondFloor/ButlersRoomDoor.h"
#include "WexleyMansion.Game/Items/SecondFloor/CoatOfLordWexley.h"
#include "WexleyMansion.Game/Items/SecondFloor/DirtySilverMedal.h"
#include "WexleyMansion.Game/Items/SecondFloor/EighthCandleHolder.h"
#include "WexleyMansion.Game/Items/SecondFloor/EmptyHole.h"
#include "WexleyMansion.Game/Items/SecondFloor/FifthCandleHolder.h"
#include "WexleyMansion.Game/Items/SecondFloor/FirstCandleHolder.h"
#include "WexleyMansion.Game/Items/SecondFloor/FourthCandleHolder.h"
#include "WexleyMansion.Game/Items/SecondFloor/Hairdryer.h"
#include "WexleyMansion.Game/Items/SecondFloor/Journal.h"
#include "WexleyMansion.Game/Items/SecondFloor/MasterBedroomDoor.h"
#include "WexleyMansion.Game/Items/SecondFloor/NinthCandleHolder.h"
#include "WexleyMansion.Game/Items/SecondFloor/OtherDoorInMasterBedroom.h"
#include "WexleyMansion.Game/Items/SecondFloor/Safe.h"
#include "WexleyMansion.Game/Items/SecondFloor/SafeDial.h"
#include "WexleyMansion.Game/Items/SecondFloor/SecondCandleHolder.h"
#include "WexleyMansion.Game/Items/SecondFloor/SecretPassage.h"
#include "WexleyMansion.Game/Items/SecondFloor/SecretPassageInButlersRoomProp.h"
#include "WexleyMansion.Game/Items/SecondFloor/SecretPassageProp.h"
#include "WexleyMansion.Game/Items/SecondFloor/SeventhCandleHolder.h"
#include "WexleyMansion.Game/Items/SecondFloor/SilverMedal.h"
#include "WexleyMansion.Game/Items/SecondFloor/SixthCandleHolder.h"
#include "WexleyMansion.Game/Items/SecondFloor/TenthCandleHolder.h"
#include "WexleyMansion.Game/Items/SecondFloor/TerraceKey.h"
#include "WexleyMansion.Game/Items/SecondFloor/ThirdCandleHolder.h"
#include "WexleyMansion.Game/Items/SecondFloor/ToothBrush.h"
#include "WexleyMansion.Game/Items/SecondFloor/TowerDoor.h"
#include "WexleyMansion.Game/Items/SecondFloor/TowerKey.h"
#include "WexleyMansion.Game/Items/SecondFloor/WexleyWill.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/BathAndToiletSecondFloor.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/ButlersRoom.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/DressingRoom.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/EastBedroom.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/EastCorridor.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/Gallery.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/MasterBedroom.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/MusicRoom.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/SecondFloorLanding.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/Tower.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/WestBedroom.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/WestCorridor.h"

namespace WexleyMansion::Game {

namespace FW = FablewrightEngine;
using FW::ContainerDSL;
using FW::DSL;
using FW::ItemFlags;

namespace {

// The bedrooms share one kind of furniture; only the ids and the texts differ from room to room.

FW::Bed* CreateBedroomBed(FW::GameState& state, const std::string& id, const std::string& ldesc)
{
    // Every bedroom bed shares the short description "bed" and the words "narrow, bed". Only the
    // id and the long description come from the caller.
    return DSL::CreateBed(state, id, "bed", ldesc, "narrow, bed");
}

// Something could be hidden under it, and pulling it off the bed would make a mess.
FW::Container* CreateUnderBlanket(FW::GameState& state, const std::string& id,
                                  const std::string& sdesc, const std::string& words,
                                  const std::string& ldesc)
{
    // Callers pass the words before the long description, and the helper hands them to
    // CreateContainer in the other order (ldesc, then words). Adding a new call therefore means
    // following this signature, not CreateContainer's.
    return DSL::WithFlags(
        ContainerDSL::ActAsUnderHider(DSL::CreateContainer(state, id, sdesc, ldesc, words)),
        ItemFlags::WouldMakeMess);
}

// No key in the game fits these: they stay shut for good.
FW::Container* CreateLockedCupboard(FW::GameState& state, const std::string& id,
                                    const std::string& sdesc, const std::string& words,
                                    const std::string& ldesc)
{
    // The parameters are reordered the same way as in CreateUnderBlanket. The wrappers go from the
    // inside out: box, then closed, then lockable, then locked.
    return ContainerDSL::IsLocked(ContainerDSL::IsLockable(ContainerDSL::IsClosed(
        ContainerDSL::ActAsBox(DSL::CreateContainer(state, id, sdesc, ldesc, words)))));
}

FW::Container* CreateBedsideTable(FW::GameState& state, const std::string& id)
{
    // All bedside tables share the same short description, long description and words. Only the id
    // varies, which is why every caller passes a distinct one.
    return ContainerDSL::ActAsSurface(DSL::CreateContainer(
        state, id, "bedside table", "A little bedside table. There is a single drawer in it.",
        "little bedside, table"));
}

// It stands beside the bedside table in the room, not inside the table.
FW::Container* CreateBedsideTableDrawer(FW::GameState& state, const std::string& id)
{
    // The drawer is closed from the start, so whatever is put into it is out of view until the
    // player opens it.
    return ContainerDSL::IsClosed(ContainerDSL::ActAsBox(DSL::CreateContainer(
        state, id, "bedside table drawer", "A simple wooden drawer.", "drawer")));
}

// The gallery's paintings all show the same room; what marks the sconces on the wall tells them
// apart, and only the large western one shows the way into the secret passage.
struct GalleryPainting {
    // Used as the short description. Because no explicit id is given, the painting's id is derived
    // from it.
    const char* Name;
    // This uses the usual "adjectives, nouns" split. For example, "large western west, painting
    // paintings" has three adjectives and two nouns.
    const char* Words;
    // The long description, shown on looking. Its embedded newlines break it into lines.
    const char* Description;
};

// There are nine paintings, three each for west, east and south, in large, medium and small. The
// loop at the gallery creates them in this array's order, and because every name is distinct, none
// of the derived ids needs a suffix.
const GalleryPainting GalleryPaintings[] = {
    {"large western painting", "large western west, painting paintings",
     "A large painting that depicts a room with musical instruments laying\n"
     "on the floor, and a wall with 10 candle sconces. An octopus is hanging\n"
     "from the sconces, and with its four upper legs it pulls the second,\n"
     "fourth, eighth and ninth sconce. The octopus is on fire, and in its\n"
     "fifth leg it holds a bottle of whiskey."},
    {"medium western painting", "medium western west, painting paintings",
     "A medium painting that depicts a room with musical instruments laying\n"
     "on the floor, and a wall with 10 candle sconces. An octopus is hanging\n"
     "from the sconces, and with its four upper legs it pulls the first,\n"
     "fourth, seventh and tenth sconce. Its other legs have huge blocks of\n"
     "ice around them, and a broken whiskey bottle lies on the floor."},
    {"small western painting", "small western west, painting paintings",
     "A small painting that depicts a room with musical instruments laying\n"
     "on the floor, and a wall with 10 candle sconces. An octopus is hanging\n"
     "from the sconces, and with its four upper legs it pulls the third,\n"
     "fourth, fifth and tenth sconce. Its other legs are holding keys. Two\n"
     "whiskey bottles stand on the floor, one of them empty, the other half\n"
     "full."},
    {"large eastern painting", "large eastern east, painting paintings",
     "A large painting that depicts a room with musical instruments laying\n"
     "on the floor, and a wall with 10 candle sconces. A spider has put its\n"
     "web around the first, fourth, sixth, ninth and tenth sconce. The spider\n"
     "is purple, and there is a golden ribbon around the second sconce."},
    {"medium eastern painting", "medium eastern east, painting paintings",
     "A medium painting that depicts a room with musical instruments laying\n"
     "on the floor, and a wall with 10 candle sconces. A spider has put its\n"
     "web around the second, fourth, sixth, seventh and tenth sconce. The\n"
     "spider is covered in a golden cover, and there is a silver ribbon\n"
     "around the second sconce."},
    {"small eastern painting", "small eastern east, painting paintings",
     "A small painting that depicts a room with musical instruments laying\n"
     "on the floor, and a wall with 10 candle sconces. A spider has put its\n"
     "web around the second, fourth, fifth, eighth and ninth sconce. The\n"
     "spider is bronze coloured, and there is a purple ribbon around the\n"
     "second sconce."},
    {"large southern painting", "large southern south, painting paintings",
     "A large painting that depicts a room with musical instruments laying\n"
     "on the floor, and a wall with 10 candle sconces. It is twilight in the\n"
     "room, and lit fireflies are resting on the fourth, fifth, seventh and\n"
     "tenth sconce. A large black frog seems to be eating the fireflies."},
    {"medium southern painting", "medium southern south, painting paintings",
     "A medium painting that depicts a room with musical instruments laying\n"
     "on the floor, and a wall with 10 candle sconces. It is twilight in the\n"
     "room, and lit fireflies are resting on the fourth, seventh, eighth and\n"
     "tenth sconce. A large brown frog seems to be eating the fireflies."},
    {"small southern painting", "small southern south, painting paintings",
     "A small painting that depicts a room with musical instruments laying\n"
     "on the floor, and a wall with 10 candle sconces. It is twilight in the\n"
     "room, and lit fireflies are resting on the second, fourth, sixth and\n"
     "tenth sconce. A large red frog seems to be eating the fireflies."},
};

}  // namespace

// Every world is built in this same order: the ids made unique here (stairs2, wooden shelf2,
// book2) follow from the ground floor being built first, and saved games find objects by them.
void Game::InitializeSecondFloor(FW::GameState& state)
{
    // Second floor landing.
    auto* landing = DSL::CreateRoom<SecondFloorLanding>(state);
    // The text and words match the foyer's stairs except for "downstairs". Since the short
    // description repeats, this prop gets the suffixed id.
    DSL::AddContainedItem(
        landing,
        DSL::CreateProp(state, "stairs",
                        "Wide wooden stairs lead downstairs. They are covered with a red carpet.",
                        "wide red, stairs carpet staircase"));
    // A single prop stands for both corridors. Its adjectives "east west" let either name reach
    // it.
    DSL::AddContainedItem(
        landing, DSL::CreateProp(state, "corridors",
                                 "A corridor leads both to the east and to the west from here.",
                                 "east west, corridor corridors"));

    // Master bedroom.
    auto* masterBedroom = DSL::CreateRoom<MasterBedroom>(state);
    // The paintings in the master, west and east bedrooms share the short descriptions "large
    // painting" and "small painting". Each therefore gets an explicit id prefixed with its room.
    DSL::AddContainedItem(
        masterBedroom,
        DSL::CreateProp(state, "MasterBedroomLargePainting", "large painting",
                        "A large painting of a dark cellar, or perhaps a dungeon, with torches\n"
                        "burning on its walls. In the middle of it stand people dressed in purple\n"
                        "capes, carrying something that shines a bright light. Try as you might,\n"
                        "you cannot make out what it is.",
                        "large, painting"));
    DSL::AddContainedItem(
        masterBedroom,
        DSL::CreateProp(state, "MasterBedroomSmallPainting", "small painting",
                        "A small painting that depicts this very mansion on a summer day. Large "
                        "green lizard like birds are circling all around the house, one sits on "
                        "the roof of the tower.",
                        "small, painting"));
    // Unlike the butler's bed, this bed is not made into a surface.
    DSL::AddContainedItem(
        masterBedroom,
        CreateBedroomBed(state, "MasterBedroomBed", "A wide bed covered with a purple blanket."));
    // Unlike the other bedrooms' blankets, nothing can hide under this one.
    DSL::AddContainedItem(
        masterBedroom,
        DSL::WithFlags(DSL::CreateProp(state, "MasterBedroomBedBlanket", "purple blanket",
                                       "A purple blanket. Looking closely you see some sort of "
                                       "ancient celtic runes weaved into it with a black thread.",
                                       "purple, blanket"),
                       ItemFlags::Useless));
    // Lord Wexley is set up by hand, in the same steps SetUpActor follows on the ground floor:
    // item, then dialog from "lordwexley.acd", then entry with no direction.
    auto* lord = DSL::WithDialog(DSL::CreateItem<LordWexley>(state),
                                 LoadActorDialogFromEmbeddedResource("lordwexley.acd"));
    lord->Enter(*masterBedroom, FW::RoomDirections::None);
    // Both doors of the master bedroom are made here but added to no room.
    DSL::CreateItem<MasterBedroomDoor>(state);
    DSL::CreateItem<OtherDoorInMasterBedroom>(state);

    // Dressing room.
    auto* dressingRoom = DSL::CreateRoom<DressingRoom>(state);
    // The dressing table here is a plain prop and not a container, so its drawers can hold
    // nothing.
    DSL::AddContainedItem(dressingRoom,
                          DSL::CreateProp(state, "DressingRoomTable", "dressing table",
                                          "A dressing table with some drawers and a large mirror.",
                                          "dressing, table"));
    DSL::AddContainedItem(
        dressingRoom,
        DSL::CreateProp(state, "DressingRoomMirror", "dressing mirror",
                        "A large mirror that can be used whoeever is using the dressing table.",
                        "dressing, mirror"));
    // The coat is put inside the closet before the closet is placed, so it starts hidden behind a
    // closed door.
    auto* closet = ContainerDSL::IsClosed(ContainerDSL::ActAsBox(DSL::CreateContainer(
        state, "DressingRoomCloset", "closet", "An antique closet made out of maplewood.",
        "maple maplewood ornate antique,closet")));
    DSL::AddContainedItem(closet, DSL::CreateItem<CoatOfLordWexley>(state));
    DSL::AddContainedItem(dressingRoom, closet);

    // West corridor: nothing stands in it.
    DSL::CreateRoom<WestCorridor>(state);

    // West bedroom.
    auto* westBedroom = DSL::CreateRoom<WestBedroom>(state);
    // The west bedroom follows the same pattern as the other bedrooms: two paintings, a bed, a
    // blanket to hide things under, a locked cupboard, and a bedside table with its drawer.
    DSL::AddContainedItem(
        westBedroom,
        DSL::CreateProp(state, "WestBedroomLargePainting", "large painting",
                        "A large painting of a forest in the daytime, with rays of sunlight\n"
                        "trickling down through the leaves from above. There are no animals or\n"
                        "humans in it, only the trees and the light. Looking at it feels\n"
                        "strangely calming.",
                        "large, painting"));
    DSL::AddContainedItem(
        westBedroom,
        DSL::CreateProp(state, "WestBedroomSmallPainting", "small painting",
                        "A small painting that depicts a sunset by the sea.", "small, painting"));
    DSL::AddContainedItem(
        westBedroom,
        CreateBedroomBed(state, "WestBedroomBed", "A wide bed covered with a bronze blanket."));
    DSL::AddContainedItem(
        westBedroom,
        CreateUnderBlanket(state, "WestBedroomBedBlanket", "bronze blanket", "bronze, blanket",
                           "A bronze blanket. Looking closely you see some sort of ancient "
                           "greek pattern embedded into the blanket."));
    // The short description "large closet" differs from the east room's "large cupboard", and the
    // words add the noun "closet". Either noun therefore reaches it.
    DSL::AddContainedItem(
        westBedroom,
        CreateLockedCupboard(state, "WestBedroomCupboard", "large closet", "large, cupboard closet",
                             "A large wooden closet, probably serves to store the clothes or "
                             "other personal things of whoever lived in this room."));
    DSL::AddContainedItem(westBedroom, CreateBedsideTable(state, "WestBedroomBedsideTable"));
    auto* westDrawer = CreateBedsideTableDrawer(state, "WestBedroomBedsideTableDrawer");
    // The dirty medal starts hidden in the closed drawer.
    DSL::AddContainedItem(westDrawer, DSL::CreateItem<DirtySilverMedal>(state));
    DSL::AddContainedItem(westBedroom, westDrawer);
    // Cleaning the dirty medal with the toothbrush swaps this one in.
    DSL::CreateItem<SilverMedal>(state);

    // Bath and toilet.
    auto* bath = DSL::CreateRoom<BathAndToiletSecondFloor>(state);
    // The sink is an open surface, so the toothbrush on it can be seen and taken straight away.
    auto* sink = ContainerDSL::ActAsSurface(DSL::CreateContainer(
        state, "SecondFloorSink", "sink", "A white sink with a tap.", "white,sink"));
    DSL::AddContainedItem(sink, DSL::CreateItem<ToothBrush>(state));
    // A plain fixture, not a working tap: nothing can be filled here.
    DSL::AddContainedItem(
        sink, DSL::AsDecoration(DSL::CreateItem(state, "SecondFloorToiletTap", "tap",
                                                "An ordinary water tap", "hot cold,tap watertap")));
    DSL::AddContainedItem(bath, sink);
    // The hairdryer is placed loose in the room, not on the sink.
    DSL::AddContainedItem(bath, DSL::CreateItem<Hairdryer>(state));
    // This CreateItem call takes three strings and no id, so the tub's id comes from "bath tub".
    // The toilet and seat below pass four strings, the first being an explicit id.
    DSL::AddContainedItem(bath, DSL::WithFlags(DSL::AsDecoration(DSL::CreateItem(
                                                   state, "bath tub", "A very spacious bath tub.",
                                                   "very spacious bath, tub")),
                                               ItemFlags::TooHeavy));
    DSL::AddContainedItem(bath, DSL::AsDecoration(DSL::CreateItem(
                                    state, "SecondFloorToilet", "toilet",
                                    "A white porcelain toilet.", "white porcelain, toilet")));
    // The seat's words add "toilet" as a second noun. So "toilet" can name the seat as well as the
    // toilet itself.
    DSL::AddContainedItem(
        bath, DSL::AsDecoration(DSL::CreateItem(state, "SecondFloorToiletSeat", "toilet seat",
                                                "Marble textured toilet seat. Really neat.",
                                                "marble textured toilet, seat toilet")));

    // Butler's room.
    auto* butlersRoom = DSL::CreateRoom<ButlersRoom>(state);
    // This is the only bed here that is also made into a surface, so things can be put on it. It
    // carries the gray-blanket description shared with the maid's bed.
    DSL::AddContainedItem(
        butlersRoom, ContainerDSL::ActAsSurface(CreateBedroomBed(
                         state, "ButlersRoomBed", "A narrow bed covered with a gray blanket.")));
    DSL::AddContainedItem(
        butlersRoom,
        CreateUnderBlanket(state, "ButlersRoomBedBlanket", "gray blanket", "gray, blanket",
                           "A gray blanket, looks rather dirty with big stains all over it."));
    DSL::AddContainedItem(
        butlersRoom,
        CreateLockedCupboard(state, "ButlersRoomCupboard", "large cupboard", "large, cupboard",
                             "A large wooden cupboard, probably serves to store the clothes or "
                             "other personal things of the butler."));
    // The tower key lies openly on the table, while the terrace key is hidden in the closed drawer
    // below.
    auto* butlersTable = CreateBedsideTable(state, "ButlersRoomBedsideTable");
    DSL::AddContainedItem(butlersTable, DSL::CreateItem<TowerKey>(state));
    DSL::AddContainedItem(butlersRoom, butlersTable);
    auto* butlersDrawer = CreateBedsideTableDrawer(state, "ButlersRoomBedsideTableDrawer");
    DSL::AddContainedItem(butlersDrawer, DSL::CreateItem<TerraceKey>(state));
    DSL::AddContainedItem(butlersRoom, butlersDrawer);
    // The prop stands in the butler's room. The passage room itself is made just after it, through
    // CreateRoom<SecretPassage>.
    DSL::AddContainedItem(butlersRoom, DSL::CreateItem<SecretPassageInButlersRoomProp>(state));

    // The secret passage and the butler's door; the doors pass them on to their rooms.
    DSL::CreateRoom<SecretPassage>(state);
    DSL::CreateItem<ButlersRoomDoor>(state);

    // Music room.
    auto* musicRoom = DSL::CreateRoom<MusicRoom>(state);
    // The instruments are props marked useless with AsUseless, which is used here instead of
    // WithFlags.
    DSL::AddContainedItem(
        musicRoom, DSL::AsUseless(DSL::CreateProp(
                       state, "Piano", "piano",
                       "A grand concert piano. It looks far too big to have come up the stairs,\n"
                       "yet that must be the way it got here. It is old, but in very good\n"
                       "condition.",
                       "piano")));
    DSL::AddContainedItem(
        musicRoom, DSL::AsUseless(DSL::CreateProp(state, "Guitar", "guitar", "An acoustic guitar.",
                                                  "guitar")));
    DSL::AddContainedItem(
        musicRoom, DSL::AsUseless(DSL::CreateProp(state, "Drums", "drums",
                                                  "A pair of tribal drums, probably from Africa.",
                                                  "drum drums")));
    // This prop describes the whole wall of sconces. Each sconce also exists as its own item,
    // added below.
    DSL::AddContainedItem(
        musicRoom,
        DSL::CreateProp(state, "Sconces", "candle sconces",
                        "There are ten candle sconces on the wall. Or at least there used to be "
                        "ten, because instead of the fourth one, there is just a hole.",
                        "candle, sconces"));
    // The holders are added in wall order, first to tenth. The fourth position is taken by
    // EmptyHole.
    DSL::AddContainedItem(musicRoom, DSL::CreateItem<FirstCandleHolder>(state));
    DSL::AddContainedItem(musicRoom, DSL::CreateItem<SecondCandleHolder>(state));
    DSL::AddContainedItem(musicRoom, DSL::CreateItem<ThirdCandleHolder>(state));
    // The fourth sconce's place, until the broken sconce is fitted into it.
    DSL::AddContainedItem(musicRoom, DSL::CreateItem<EmptyHole>(state));
    DSL::AddContainedItem(musicRoom, DSL::CreateItem<FifthCandleHolder>(state));
    DSL::AddContainedItem(musicRoom, DSL::CreateItem<SixthCandleHolder>(state));
    DSL::AddContainedItem(musicRoom, DSL::CreateItem<SeventhCandleHolder>(state));
    DSL::AddContainedItem(musicRoom, DSL::CreateItem<EighthCandleHolder>(state));
    DSL::AddContainedItem(musicRoom, DSL::CreateItem<NinthCandleHolder>(state));
    DSL::AddContainedItem(musicRoom, DSL::CreateItem<TenthCandleHolder>(state));
    // The prop for the passage's opening stands in the music room, next to the sconces.
    DSL::AddContainedItem(musicRoom, DSL::CreateItem<SecretPassageProp>(state));
    // The fourth holder is made out of play. It comes in when the broken sconce is fitted into the
    // hole.
    DSL::CreateItem<FourthCandleHolder>(state);

    // Gallery.
    auto* gallery = DSL::CreateRoom<Gallery>(state);
    // One prop is made per array entry: Name becomes the short description, Description the long
    // one, and Words the words. Adding a painting means adding only an array entry.
    for (const GalleryPainting& painting : GalleryPaintings) {
        DSL::AddContainedItem(
            gallery, DSL::CreateProp(state, painting.Name, painting.Description, painting.Words));
    }

    // East corridor: nothing stands in it.
    DSL::CreateRoom<EastCorridor>(state);

    // East bedroom.
    auto* eastBedroom = DSL::CreateRoom<EastBedroom>(state);
    // The east bedroom's paintings use the same explicit-id scheme as the other bedrooms.
    DSL::AddContainedItem(
        eastBedroom,
        DSL::CreateProp(state, "EastBedroomLargePainting", "large painting",
                        "A large painting of the desert on a clear day, with a purple pyramid\n"
                        "in the middle and two suns in the sky above it. In the foreground some\n"
                        "greenish animals, a bit like camels, are walking across the sand.\n"
                        "Whoever painted it had a strange imagination.",
                        "large, painting"));
    DSL::AddContainedItem(
        eastBedroom,
        DSL::CreateProp(state, "EastBedroomSmallPainting", "small painting",
                        "A small painting that depicts a lonely owl in the night forest.",
                        "small, painting"));
    DSL::AddContainedItem(
        eastBedroom,
        CreateBedroomBed(state, "EastBedroomBed", "A wide bed covered with a golden blanket."));
    DSL::AddContainedItem(
        eastBedroom,
        CreateUnderBlanket(state, "EastBedroomBedBlanket", "golden blanket", "golden, blanket",
                           "A golden blanket. Looking closely you see some sort of triangular "
                           "pattern embedded into the blanket."));
    DSL::AddContainedItem(
        eastBedroom,
        CreateLockedCupboard(state, "EastBedroomCupboard", "large cupboard", "large, cupboard",
                             "A large wooden cupboard, probably serves to store the clothes or "
                             "other personal things of the person who lived in this room."));
    auto* eastTable = CreateBedsideTable(state, "EastBedroomBedsideTable");
    // The broken holder lies in plain view on the table. The drawer placed next to it starts
    // empty.
    DSL::AddContainedItem(eastTable, DSL::CreateItem<BrokenCandleHolder>(state));
    DSL::AddContainedItem(eastBedroom, eastTable);
    DSL::AddContainedItem(eastBedroom,
                          CreateBedsideTableDrawer(state, "EastBedroomBedsideTableDrawer"));

    // Tower.
    auto* tower = DSL::CreateRoom<Tower>(state);
    DSL::AddContainedItem(tower, DSL::CreateItem<Journal>(state));
    // The will is put inside the safe before the safe goes into the tower. The dial is a separate
    // item, placed loose beside the safe.
    auto* safe = DSL::CreateItem<Safe>(state);
    DSL::AddContainedItem(safe, DSL::CreateItem<WexleyWill>(state));
    DSL::AddContainedItem(tower, safe);
    DSL::AddContainedItem(tower, DSL::CreateItem<SafeDial>(state));
    // With the same short description as the library's shelf, this one gets the second "wooden
    // shelf" id. The shed's shelf, built afterwards, gets the third.
    auto* shelf = ContainerDSL::ActAsSurface(DSL::WithFlags(
        DSL::CreateContainer(state, "wooden shelf",
                             "Wooden shelves line the walls of the tower room, filled with books.",
                             "wood wooden, shelf shelves"),
        ItemFlags::Fixed | ItemFlags::TooLarge));
    // The second "book" container, so its id is the suffixed one.
    DSL::AddContainedItem(
        shelf, DSL::WithFlags(DSL::CreateContainer(state, "book",
                                                   "Random books of fiction, nothing interesting.",
                                                   "book books"),
                              ItemFlags::Fixed | ItemFlags::Useless));
    DSL::AddContainedItem(tower, shelf);
    // The desk's surface starts empty, as its description says. Its only content is the drawer
    // added below.
    auto* desk = ContainerDSL::ActAsSurface(DSL::WithFlags(
        DSL::CreateContainer(state, "desk",
                             "An old wooden desk stands in the middle of the room. Judging by its\n"
                             "ornate style it is an antique, and it has quite a few drawers. Its\n"
                             "surface is clean and empty.",
                             "wood antique, desk"),
        ItemFlags::Fixed | ItemFlags::TooHeavy));
    // Locked for good; it opens and closes without a word, unlike the other drawers.
    DSL::AddContainedItem(
        desk,
        ContainerDSL::IsLocked(
            ContainerDSL::IsLockable(ContainerDSL::IsClosed(ContainerDSL::IsClosable(DSL::WithFlags(
                DSL::CreateContainer(state, "desk drawer", "The wooden desk has about 8 drawers.",
                                     "desk, drawer drawers"),
                ItemFlags::Fixed))))));
    DSL::AddContainedItem(tower, desk);
    // The tower door is made but not placed here. The key for it lies on the bedside table in the
    // butler's room.
    DSL::CreateItem<TowerDoor>(state);
}

}  // namespace WexleyMansion::Game
