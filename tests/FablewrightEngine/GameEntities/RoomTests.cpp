// Rooms: the exit table, the description on arrival and on look, the listings of things,
// containers and actors, and the texts that announce other actors coming and going.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FablewrightEngine/Utils/Errors.h"
#include "tests/FablewrightEngine/GameEntities/RoomTestWorld.h"

namespace FablewrightEngine::Testing::RoomWorld {
namespace {

using Strings = std::vector<std::string>;

// Exits form an ordered table with at most one exit per direction. Add only appends, while Set
// replaces an exit in place or appends a new one.
TEST(RoomExits, KeepOrderAndAllowOneExitPerDirection)
{
    Room room("Attic");
    room.Exits.Add(RoomDirections::West, Room::RoomExit("A"));
    room.Exits.Add(RoomDirections::North, Room::RoomExit("B", ExitFlags::Secret));
    room.Exits.Add(RoomDirections::Down, Room::RoomExit("C", ExitFlags::Silent));

    // Adding to a direction that is already used throws instead of replacing the exit.
    EXPECT_THROW(room.Exits.Add(RoomDirections::North, Room::RoomExit("D")), InvalidOperationError);
    // None can never take an exit, through Set as well as Add.
    EXPECT_THROW(room.Exits.Set(RoomDirections::None, Room::RoomExit("D")),
                 ArgumentOutOfRangeError);
    // A value past the defined directions is rejected in the same way.
    EXPECT_THROW(room.Exits.Add(static_cast<RoomDirections>(13), Room::RoomExit("D")),
                 ArgumentOutOfRangeError);

    // A replaced exit keeps its place; a new one goes at the end.
    room.Exits.Set(RoomDirections::West, Room::RoomExit("E"));
    // Up had no exit yet, so Set appends it after Down.
    room.Exits.Set(RoomDirections::Up, Room::RoomExit("F"));
    // Iterating the table yields (direction, exit) pairs in table order.
    std::vector<std::pair<RoomDirections, std::string>> order;
    for (const auto& [direction, exit] : room.Exits)
        order.emplace_back(direction, exit.DestinationId);
    EXPECT_EQ(order,
              (std::vector<std::pair<RoomDirections, std::string>>{{RoomDirections::West, "E"},
                                                                   {RoomDirections::North, "B"},
                                                                   {RoomDirections::Down, "C"},
                                                                   {RoomDirections::Up, "F"}}));
    EXPECT_EQ(room.Exits.Find(RoomDirections::West)->Flags, ExitFlags::None);

    const Room::RoomExit& north = *room.Exits.Find(RoomDirections::North);
    const Room::RoomExit& down = *room.Exits.Find(RoomDirections::Down);
    // Secret and silent are independent flags, and each exit reports only the one it was given.
    EXPECT_TRUE(north.IsSecret());
    EXPECT_FALSE(north.IsSilent());
    EXPECT_TRUE(down.IsSilent());
    EXPECT_FALSE(down.IsSecret());

    // CanLeave holds only for a direction with an exit. South has none and None never has one.
    EXPECT_TRUE(room.CanLeave(RoomDirections::Down));
    EXPECT_FALSE(room.CanLeave(RoomDirections::South));
    EXPECT_FALSE(room.CanLeave(RoomDirections::None));
    EXPECT_TRUE(room.CanEnter());
}

// Each room kind, and a door (also a Room), starts with fixed flags, no state, an empty exit table
// and no contents value.
TEST(RoomKinds, FlagsAtConstruction)
{
    // Every room kind shares these two flags. A door has neither and is fixed and closable
    // instead.
    const ItemFlags roomFlags = ItemFlags::InContainer | ItemFlags::Silent;
    struct Case {
        std::unique_ptr<Room> room;
        ItemFlags flags;
    };
    // A window room adds nothing beyond Inside, a dark room adds Dark on top of Inside, and a
    // travel-through room keeps only the base flags.
    Case cases[] = {
        {std::make_unique<Room>("a"), roomFlags},
        {std::make_unique<InsideRoom>("b"), roomFlags | ItemFlags::Inside},
        {std::make_unique<InsideRoomWithWindow>("c"), roomFlags | ItemFlags::Inside},
        {std::make_unique<OutsideRoom>("d"), roomFlags | ItemFlags::Outside},
        {std::make_unique<DarkRoom>("e"), roomFlags | ItemFlags::Inside | ItemFlags::Dark},
        {std::make_unique<TravelThroughRoom>("f"), roomFlags},
        {std::make_unique<Door>("g"), ItemFlags::Fixed | ItemFlags::Closable | ItemFlags::Silent},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.room->Flags, c.flags) << c.room->InternalId;
        EXPECT_EQ(c.room->State, ItemState::None) << c.room->InternalId;
        EXPECT_TRUE(c.room->Exits.Empty()) << c.room->InternalId;
        // Contents holds no value at all until something is added, rather than holding an empty
        // list.
        EXPECT_FALSE(c.room->Contents.has_value()) << c.room->InternalId;
    }
}

using RoomDescription = RoomWorldTest;

// The three list lines follow every description. Arrival gives the heading and long text, the next
// short describe gives the hint instead, later short ones give only the heading, and a full
// describe always gives the long text.
TEST_F(RoomDescription, FirstArrivalThenHintOnceThenHeadingAndListsOnly)
{
    Hall& hall = Get<Hall>();
    for (const char* id : {"lamp", "rope", "oldkey"}) hall.AddContent(Get(id));
    // The silent table stays out of the things line, but its cup gets a line of its own.
    Container& table =
        AddBox(State(), "table", "table", ItemFlags::OnContainer | ItemFlags::Silent);
    table.AddContent(AddThing(State(), "cup", "cup"));
    hall.AddContent(table);
    hall.AddContent(Get("Butler"));
    hall.AddContent(Get("Maid"));
    const Strings lists = {"You see a lamp, a rope and a old key here.",
                           "On the table you see a cup.", "The butler and the maid are here."};
    // Prepends the heading lines of one description to the list lines expected after it.
    auto with = [&lists](Strings head) {
        head.insert(head.end(), lists.begin(), lists.end());
        return head;
    };

    // The library's east exit leads to the hall, so this is the hall's first entry.
    Player().Move(RoomDirections::East);
    // Headings are shown as the room name with a leading '#'.
    EXPECT_EQ(Shown(), with({"#Hall", "A long hall."}));
    EXPECT_TRUE(hall.HasState(ItemState::Visited));

    // False asks for the short form. The hall is already visited, so this first short describe
    // gives the revisit hint.
    hall.Describe(false);
    EXPECT_EQ(Shown(), with({"#Hall", RevisitHint}));
    EXPECT_TRUE(State().HasGameFlag("ShortRoomDescriptionExplained"));

    // The flag set by the previous call now holds, so no hint appears.
    hall.Describe(false);
    EXPECT_EQ(Shown(), with({"#Hall"}));

    hall.Describe(true);
    EXPECT_EQ(Shown(), with({"#Hall", "A long hall."}));
}

// The fixture put the player in the library, so it is visited. A full describe shows the long text
// each time, and never shows or records the hint.
TEST_F(RoomDescription, LookInAVisitedRoomNeverGivesTheHint)
{
    Library& library = Get<Library>();
    library.Describe(true);
    library.Describe(true);
    EXPECT_EQ(Shown(), (Strings{"#Library", "Shelves of books.", "#Library", "Shelves of books."}));
    EXPECT_FALSE(State().HasGameFlag("ShortRoomDescriptionExplained"));
}

// Each case uses a fresh room, adds its things without announcing them and checks only the things
// line.
TEST_F(RoomDescription, ThingsLine)
{
    struct Case {
        Strings contents;
        Strings shown;
    };
    const Case cases[] = {
        {{}, {}},
        {{"lamp"}, {"You see a lamp here."}},
        {{"lamp", "rope"}, {"You see a lamp and a rope here."}},
        {{"lamp", "rope", "oldkey"}, {"You see a lamp, a rope and a old key here."}},
        // Silent things, actors, doors and the player are never in the line.
        {{"statue", "Maid", "OakDoor", "__Player__", "oldkey"}, {"You see a old key here."}},
        {{"statue", "Maid", "OakDoor", "__Player__"}, {}},
    };
    for (const Case& c : cases) {
        // NewRoom numbers its closets, so every case gets a distinct room.
        Room& room = NewRoom();
        for (const std::string& id : c.contents) room.AddContent(Get(id), false);
        // A room with nothing listable prints no line at all, not an empty one.
        room.DescribeItems();
        EXPECT_EQ(Shown(), c.shown) << ::testing::PrintToString(c.contents);
    }
}

TEST_F(RoomDescription, ActorsLine)
{
    struct Case {
        Strings contents;
        Strings shown;
    };
    // The player is never listed. One actor "is here", while more are joined by commas and a final
    // "and", in the order added, and "are here".
    const Case cases[] = {
        {{"__Player__"}, {}},
        {{"lamp", "Maid", "__Player__"}, {"The maid is here."}},
        {{"Butler", "__Player__", "Maid"}, {"The butler and the maid are here."}},
        {{"Butler", "Maid", "Dog"}, {"The butler, the maid and the dog are here."}},
    };
    for (const Case& c : cases) {
        Room& room = NewRoom();
        for (const std::string& id : c.contents) room.AddContent(Get(id), false);
        room.DescribeActors();
        EXPECT_EQ(Shown(), c.shown) << ::testing::PrintToString(c.contents);
    }
}

// Each container gets a line only when its contents can be seen. Closed opaque containers,
// silent-container ones and secret things not yet found are left out.
TEST_F(RoomDescription, ContainersWhoseContentsCanBeSeen)
{
    Room& room = NewRoom();
    // Each box is itself silent, holds one new thing and goes into the room, so only the
    // containers line can mention it.
    auto box = [&](const std::string& id, ItemFlags flags, const std::string& thing,
                   ItemFlags thingFlags = ItemFlags::None) -> Container& {
        Container& c = AddBox(State(), id, id, flags | ItemFlags::Silent);
        c.AddContent(AddThing(State(), thing, thing, thingFlags));
        room.AddContent(c);
        return c;
    };
    box("shelf", ItemFlags::OnContainer, "vase");
    // The gem is secret, so the chest has no line until the gem is found.
    box("chest", ItemFlags::InContainer, "gem", ItemFlags::Secret);
    Container& bin = box("bin", ItemFlags::InContainer | ItemFlags::Closable, "rag");
    bin.SetState(ItemState::Closed);
    // SilentContainer keeps the rug out of both calls, even though its note is plain.
    box("rug", ItemFlags::UnderContainer | ItemFlags::SilentContainer, "note");
    box("jar", ItemFlags::InContainer | ItemFlags::Closable | ItemFlags::Transparent, "bean")
        .SetState(ItemState::Closed);
    // An actor carrying something gets no container line.
    Actor& maid = Get<Actor>("Maid");
    maid.AddContent(Get("stick"));
    room.AddContent(maid);

    room.DescribeContainers();
    // The jar is closed but transparent, so its bean is still listed. Lines follow the order the
    // boxes were added.
    EXPECT_EQ(Shown(), (Strings{"On the shelf you see a vase.", "In the jar you see a bean."}));

    // Finding the gem and opening the bin add their lines in place.
    Get("gem").SetState(ItemState::Found);
    bin.UnsetState(ItemState::Closed);
    room.DescribeContainers();
    EXPECT_EQ(Shown(), (Strings{"On the shelf you see a vase.", "In the chest you see a gem.",
                                "In the bin you see a rag.", "In the jar you see a bean."}));
}

// GetDirectionFor returns the direction of the first exit in table order whose destination is the
// given room, or None.
TEST_F(RoomDescription, DirectionForTheFirstExitLeadingToARoom)
{
    Hall& hall = Get<Hall>();
    // North and Out both lead to the door from the hall, and North was added first. In the garden,
    // In comes before South.
    EXPECT_EQ(hall.GetDirectionFor(Get<OakDoor>()), RoomDirections::North);
    EXPECT_EQ(Get<Garden>().GetDirectionFor(Get<OakDoor>()), RoomDirections::In);
    EXPECT_EQ(hall.GetDirectionFor(Get<Library>()), RoomDirections::West);
    // The garden is only reached through the door, so no hall exit names it.
    EXPECT_EQ(hall.GetDirectionFor(Get<Garden>()), RoomDirections::None);
}

using ActorMovementTexts = RoomWorldTest;

// The arrival text names the side opposite the move: going south means coming from the north, up
// and down give below and above, and in and out give outside and inside.
TEST_F(ActorMovementTexts, ArrivalInThePlayersRoom)
{
    const std::pair<RoomDirections, std::string> cases[] = {
        {RoomDirections::South, "The maid enters the room from the north."},
        {RoomDirections::NorthEast, "The maid enters the room from the southwest."},
        {RoomDirections::West, "The maid enters the room from the east."},
        {RoomDirections::Up, "The maid enters the room from below."},
        {RoomDirections::Down, "The maid enters the room from above."},
        {RoomDirections::In, "The maid enters the room from outside."},
        {RoomDirections::Out, "The maid enters the room from inside."},
        {RoomDirections::None, "The maid enters the room."},
    };
    Actor& maid = Get<Actor>("Maid");
    for (const auto& [direction, text] : cases) {
        // Parking the maid in the study first makes each case a real arrival in the player's
        // library. The next Shown() call discards what that move printed.
        maid.Enter(Get<Study>(), RoomDirections::None);
        Shown();
        maid.Enter(Get<Library>(), direction);
        EXPECT_EQ(Shown(), Strings{text}) << static_cast<int>(direction);
    }
}

// Unlike arrival, the departure text names the direction of the move itself.
TEST_F(ActorMovementTexts, DepartureFromThePlayersRoom)
{
    const std::pair<RoomDirections, std::string> cases[] = {
        {RoomDirections::Out, "The maid leaves the room and goes out."},
        {RoomDirections::NorthWest, "The maid leaves the room and goes northwest."},
        {RoomDirections::Up, "The maid leaves the room and goes up."},
        {RoomDirections::None, "The maid leaves the room."},
    };
    Actor& maid = Get<Actor>("Maid");
    for (const auto& [direction, text] : cases) {
        maid.Enter(Get<Library>(), RoomDirections::None);
        Shown();
        maid.Enter(Get<Study>(), direction);
        EXPECT_EQ(Shown(), Strings{text}) << static_cast<int>(direction);
    }
}

// Moves between rooms without the player show nothing. The player's own move shows no enter or
// leave text, even with an actor in the room reached.
TEST_F(ActorMovementTexts, MovesOutOfSightAndThePlayersOwnMovesAreNotAnnounced)
{
    Actor& maid = Get<Actor>("Maid");
    maid.Enter(Get<Study>(), RoomDirections::None);
    maid.Enter(Get<WineCellar>(), RoomDirections::South);
    EXPECT_EQ(Shown(), Strings{});

    Get<Hall>().AddContent(Get("Dog"));
    // East takes the player from the library to the hall, where the dog waits.
    Player().Move(RoomDirections::East);
    for (const std::string& text : Shown()) {
        EXPECT_EQ(text.find("enters the room"), std::string::npos) << text;
        EXPECT_EQ(text.find("leaves the room"), std::string::npos) << text;
    }
}

// Moves made in the build callback, before a player exists, print nothing but still take effect.
TEST(ActorMovementWhileBuilding, IsNotAnnouncedBeforeThePlayerExists)
{
    EngineHarness harness(EngineHarness::Options{.build = [](GameState& state) {
        Build(state);
        Actor& maid = *state.Find<Actor>("Maid");
        maid.Enter(*state.Find<Hall>(), RoomDirections::North);
        maid.Enter(*state.Find<Library>(), RoomDirections::West);
    }});
    EXPECT_EQ(harness.Screen.Texts(), Strings{});
    // The last Enter leaves the maid in the library.
    EXPECT_EQ(harness.State().Find<Actor>("Maid")->Location, harness.State().Find<Library>());
}

}  // namespace
}  // namespace FablewrightEngine::Testing::RoomWorld
