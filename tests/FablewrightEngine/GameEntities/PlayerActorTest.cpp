// Tests of the player: object-less commands, walking, exits, inventory and worn things.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FablewrightEngine/Commands/AllVerbs.h"
#include "FablewrightEngine/Commands/CommandContext.h"
#include "FablewrightEngine/Commands/HelperWords.h"
#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "tests/FablewrightEngine/GameEntities/ActorWorld.h"

namespace FablewrightEngine {
namespace {

using Testing::ActorWorldHarness;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Sets only the verb and helper word. Object, prepositions and argument keep their defaults, as
// for commands that name no object.
CommandContext Command(int32_t verb, int32_t verbParameter = 0)
{
    CommandContext ctx;
    ctx.Verb = verb;
    ctx.VerbParameter = verbParameter;
    return ctx;
}

// One row: `command` builds a fresh context per case, `taken` is what HandleCommand must return,
// and `texts` is every screen line it must show.
struct CommandCase {
    std::string name;
    std::function<CommandContext()> command;
    bool taken;
    std::vector<std::string> texts;
};

TEST(PlayerActorTest, TakesTheCommandsThatNameNoObject)
{
    // Cases marked not taken show nothing. "go" alone is taken but asks for a direction. "south"
    // is taken even though the Hall has no south exit, and refuses with a text.
    const std::vector<CommandCase> cases{
        {"wait", [] { return Command(AllVerbs::Wait); }, true, {"Time passes."}},
        {"go",
         [] { return Command(AllVerbs::Go); },
         true,
         {"Please also tell me which way would you like to proceed?"}},
        {"go left", [] { return Command(AllVerbs::Go, HelperWords::Left); }, false, {}},
        {"inventory",
         [] { return Command(AllVerbs::Inventory); },
         true,
         {"You are not carrying anything."}},
        {"exits",
         [] { return Command(AllVerbs::Exits); },
         true,
         {"You see several exits, {yellow}down{}, {yellow}east{} and {yellow}north{}"}},
        {"south", [] { return Command(AllVerbs::South); }, true, {"You cannot go that way!"}},
        {"again", [] { return Command(AllVerbs::Again); }, false, {}},
        {"score", [] { return Command(AllVerbs::Score); }, false, {}},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh world, so movement or texts from one case cannot affect the next.
        ActorWorldHarness world;
        EXPECT_EQ(world.Player().HandleCommand(c.command()), c.taken);
        EXPECT_EQ(world.Screen.Texts(), c.texts);
    }
}

TEST(PlayerActorTest, LookDescribesTheRoomInFullEveryTime)
{
    ActorWorldHarness world;
    // Looking twice shows that the second look is again full, with the "#Hall" title line followed
    // by the description. Only the first two lines are checked.
    for (int look = 0; look < 2; ++look) {
        world.ClearRecords();
        EXPECT_TRUE(world.Player().HandleCommand(Command(AllVerbs::Look)));
        const std::vector<std::string> texts = world.Screen.Texts();
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts[0], "#Hall");
        EXPECT_EQ(texts[1], "The Hall is quiet.");
    }
}

TEST(PlayerActorTest, EveryDirectionVerbMovesItsOwnWay)
{
    // Each verb constant is held by pointer and dereferenced in the loop; its direction is the one
    // the player must move.
    const std::vector<std::pair<const int32_t*, RoomDirections>> verbs{
        {&AllVerbs::North, RoomDirections::North},
        {&AllVerbs::Northeast, RoomDirections::NorthEast},
        {&AllVerbs::East, RoomDirections::East},
        {&AllVerbs::Southeast, RoomDirections::SouthEast},
        {&AllVerbs::South, RoomDirections::South},
        {&AllVerbs::Southwest, RoomDirections::SouthWest},
        {&AllVerbs::West, RoomDirections::West},
        {&AllVerbs::Northwest, RoomDirections::NorthWest},
        {&AllVerbs::Up, RoomDirections::Up},
        {&AllVerbs::Down, RoomDirections::Down},
        {&AllVerbs::In, RoomDirections::In},
        {&AllVerbs::Out, RoomDirections::Out},
    };
    for (const auto& [verb, direction] : verbs) {
        SCOPED_TRACE(std::string(DirectionName(direction)));
        ActorWorldHarness world;
        // A fresh world, a room "Target", and a Hall whose only exit leads that way to it.
        // Reaching Target therefore proves the verb moves in exactly its own direction.
        auto target = std::make_unique<InsideRoom>("Target");
        target->ShortDescription = "Target";
        Room& room = *world.State().AddRoom(std::move(target));
        Room& hall = world.RoomNamed("Hall");
        // Replacing the table drops the Hall's usual exits, so no other exit can carry the player
        // elsewhere.
        hall.Exits = Room::ExitTable{};
        hall.Exits.Add(direction, Room::RoomExit("Target"));

        EXPECT_TRUE(PlayerActor::IsMovementVerb(*verb));
        EXPECT_TRUE(world.Player().HandleMovement(*verb));
        EXPECT_EQ(world.Player().Location, &room);
    }
    ActorWorldHarness world;
    // Go is not a movement verb itself, since it needs a direction word. Look is refused by
    // HandleMovement, and the player stays in the Hall.
    EXPECT_FALSE(PlayerActor::IsMovementVerb(AllVerbs::Go));
    EXPECT_FALSE(world.Player().HandleMovement(AllVerbs::Look));
    EXPECT_EQ(world.Player().Location, &world.RoomNamed("Hall"));
}

// `exits` are the Hall's exits with their flags; `texts` is what OnExits must show.
struct ExitsCase {
    std::string name;
    std::vector<std::pair<RoomDirections, ExitFlags>> exits;
    std::vector<std::string> texts;
};

TEST(PlayerActorTest, ListsTheExitsThatAreNeitherSecretNorSilentInAlphabeticalOrder)
{
    using D = RoomDirections;
    // Exits are listed alphabetically by name, not in the order added: West, North, Down is shown
    // as down, north, west. Three or more use "several" with "and" before the last, two use "two
    // exits", and one uses "The only exit". Secret and Silent exits are skipped, and if none
    // remain nothing is shown.
    const std::vector<ExitsCase> cases{
        {"three",
         {{D::West, ExitFlags::None}, {D::North, ExitFlags::None}, {D::Down, ExitFlags::None}},
         {"You see several exits, {yellow}down{}, {yellow}north{} and {yellow}west{}"}},
        {"four",
         {{D::Up, ExitFlags::None},
          {D::SouthWest, ExitFlags::None},
          {D::Out, ExitFlags::None},
          {D::In, ExitFlags::None}},
         {"You see several exits, {yellow}in{}, {yellow}out{}, {yellow}southwest{} and "
          "{yellow}up{}"}},
        {"two",
         {{D::North, ExitFlags::None}, {D::East, ExitFlags::None}},
         {"You see two exits, {yellow}east{} and {yellow}north{}"}},
        {"one among flagged",
         {{D::East, ExitFlags::Silent}, {D::South, ExitFlags::None}, {D::North, ExitFlags::Secret}},
         {"The only exit you see is {yellow}south{}"}},
        {"only flagged", {{D::East, ExitFlags::Silent}, {D::North, ExitFlags::Secret}}, {}},
        {"none", {}, {}},
    };
    for (const ExitsCase& c : cases) {
        SCOPED_TRACE(c.name);
        ActorWorldHarness world;
        Room& hall = world.RoomNamed("Hall");
        hall.Exits = Room::ExitTable{};
        // Every exit leads to Kitchen; only direction and flags matter for the listing.
        for (const auto& [direction, flags] : c.exits)
            hall.Exits.Add(direction, Room::RoomExit("Kitchen", flags));

        world.Player().OnExits();
        EXPECT_EQ(world.Screen.Texts(), c.texts);
    }
}

TEST(PlayerActorTest, NoExitsAndNoMovingOutsideARoom)
{
    ActorWorldHarness world;
    // Leave with no direction takes the player out of every room, so Location becomes null.
    // OnExits and Move then each refuse with one text, and he stays nowhere.
    world.Player().Leave(RoomDirections::None);
    world.Player().OnExits();
    world.Player().Move(RoomDirections::North);
    EXPECT_THAT(world.Screen.Texts(),
                ElementsAre("You don't any exits from here.", "You cannot go that way!"));
    EXPECT_EQ(world.Player().Location, nullptr);
}

TEST(PlayerActorTest, InventoryNamesEachCarriedThingAndWhatIsWorn)
{
    ActorWorldHarness world;
    PlayerActor& player = world.Player();
    // Items are listed in the order added, each with its article. The worn coat is marked "(worn)"
    // and keeps its place, unmarked, once taken off.
    player.AddContent(world.Get("Lamp"), true);
    player.Wear(world.Get<Wearable>("Coat"));
    player.AddContent(world.Get("Apple"), true);

    player.OnInventory();
    EXPECT_THAT(world.Screen.Texts(),
                ElementsAre("You are carrying:", "- a lamp", "- a coat (worn)", "- an apple"));

    world.ClearRecords();
    player.TakeOff(world.Get<Wearable>("Coat"));
    player.OnInventory();
    EXPECT_THAT(world.Screen.Texts(),
                ElementsAre("You are carrying:", "- a lamp", "- a coat", "- an apple"));
}

TEST(PlayerActorTest, WalkingIntoTheNextRoomRetitlesAndDescribesIt)
{
    ActorWorldHarness world;
    world.Player().Move(RoomDirections::North);

    EXPECT_EQ(world.Player().Location, &world.RoomNamed("Kitchen"));
    EXPECT_TRUE(world.RoomNamed("Kitchen").Contains(world.Player()));
    EXPECT_FALSE(world.RoomNamed("Hall").Contains(world.Player()));
    // Moving sets exactly one window title, the room name with the score text, before the
    // "#Kitchen" line and the description.
    EXPECT_THAT(world.Screen.Titles(), ElementsAre("Kitchen - [Score: 0 out of 74]"));
    const std::vector<std::string> texts = world.Screen.Texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0], "#Kitchen");
    EXPECT_EQ(texts[1], "The Kitchen is quiet.");
}

// West is missing from the Hall's listed exits in the first test, yet Move still takes the player
// that way to the Library.
TEST(PlayerActorTest, SecretExitsAreWalkedLikeAnyOther)
{
    ActorWorldHarness world;
    world.Player().Move(RoomDirections::West);
    EXPECT_EQ(world.Player().Location, &world.RoomNamed("Library"));
}

TEST(PlayerActorTest, AnOpenDoorLeadsStraightToTheRoomBehindIt)
{
    ActorWorldHarness world;
    // The study door starts open in this world, so east leads straight into the Study, with a new
    // title and description.
    world.Player().Move(RoomDirections::East);

    EXPECT_EQ(world.Player().Location, &world.RoomNamed("Study"));
    EXPECT_THAT(world.Screen.Titles(), ElementsAre("Study - [Score: 0 out of 74]"));
    ASSERT_FALSE(world.Screen.Texts().empty());
    EXPECT_EQ(world.Screen.Texts().front(), "#Study");
}

TEST(PlayerActorTest, AClosedDoorKeepsThePlayerWhereHeIs)
{
    ActorWorldHarness world;
    // With the door closed, the move is refused with one text, the title is not set, and the
    // player stays in the Hall.
    world.Get<Door>("StudyDoor").IsClosed();
    world.Player().Move(RoomDirections::East);

    EXPECT_EQ(world.Player().Location, &world.RoomNamed("Hall"));
    EXPECT_THAT(world.Screen.Texts(), ElementsAre("The study door is closed."));
    EXPECT_THAT(world.Screen.Titles(), IsEmpty());
}

// A room that lets the player try any direction, exit or not.
class OpenEndedRoom : public InsideRoom {
public:
    // CanLeave always agrees, so Move gets past the room's own check and reaches the lookup of the
    // exit's target.
    OpenEndedRoom() : InsideRoom("OpenEnded") {}
    bool CanLeave(RoomDirections) override { return true; }
};

TEST(PlayerActorTest, AnExitThatLeadsNowhereIsRefused)
{
    ActorWorldHarness world;
    Room& hall = world.RoomNamed("Hall");
    // This exit's target id names an item, not a room. Only the later texts are checked: in the
    // open-ended room there is no up exit, so the player stays and sees the one refusal.
    hall.Exits.Add(RoomDirections::South, Room::RoomExit("Lamp"));
    world.Player().Move(RoomDirections::South);

    Room& open = *world.State().AddRoom(std::make_unique<OpenEndedRoom>());
    world.Player().Enter(open, RoomDirections::None);
    world.ClearRecords();
    world.Player().Move(RoomDirections::Up);

    EXPECT_EQ(world.Player().Location, &open);
    EXPECT_THAT(world.Screen.Texts(), ElementsAre("You cannot go that way!"));
}

TEST(PlayerActorTest, EnteringTheRoomHeStandsInOnlyRetitlesAndDescribesIt)
{
    ActorWorldHarness world;
    Room& hall = world.RoomNamed("Hall");
    // The contents are copied to show that entering his own room neither adds the player again nor
    // reorders anything, while the room is still retitled and described.
    const std::vector<Item*> before = *hall.Contents;

    world.Player().Enter(hall, RoomDirections::North);

    EXPECT_EQ(*hall.Contents, before);
    EXPECT_THAT(world.Screen.Titles(), ElementsAre("Hall - [Score: 0 out of 74]"));
    ASSERT_FALSE(world.Screen.Texts().empty());
    EXPECT_EQ(world.Screen.Texts().front(), "#Hall");
}

TEST(PlayerActorTest, AWornThingLeavingHisHandsIsTakenOffFirst)
{
    ActorWorldHarness world;
    PlayerActor& player = world.Player();
    auto& coat = world.Get<Wearable>("Coat");
    player.Wear(coat);
    Room& hall = world.RoomNamed("Hall");

    // Moving a worn coat into another container first takes it off, with that text shown, then
    // leaves it in the Hall and out of his hands.
    hall.AddContent(coat, true);

    EXPECT_THAT(world.Screen.Texts(), ElementsAre("You take the coat off."));
    EXPECT_FALSE(player.IsWorn(coat));
    EXPECT_FALSE(player.Has(coat));
    EXPECT_EQ(coat.Container, &hall);

    world.ClearRecords();
    Item& lamp = world.Get("Lamp");
    // An item that is not worn leaves silently, and RemoveContent alone leaves it with no
    // container.
    player.AddContent(lamp, true);
    player.RemoveContent(lamp);
    EXPECT_THAT(world.Screen.Texts(), IsEmpty());
    EXPECT_EQ(lamp.Container, nullptr);
}

TEST(PlayerActorTest, ReachesExactlyWhatHeCarries)
{
    ActorWorldHarness world;
    PlayerActor& player = world.Player();
    Item& lamp = world.Get("Lamp");
    Item& apple = world.Get("Apple");
    // The carried box holds the apple. The player reaches the lamp only once he carries it,
    // reaches the box, and does not reach the apple nested inside the box.
    Container& box = *world.State().AddItem(std::make_unique<Container>("Box"), {"box"}, {});
    player.AddContent(box, true);
    box.AddContent(apple, true);

    EXPECT_FALSE(player.CanReachContent(lamp));
    player.AddContent(lamp, true);
    EXPECT_TRUE(player.CanReachContent(lamp));
    EXPECT_TRUE(player.CanReachContent(box));
    EXPECT_FALSE(player.CanReachContent(apple));
}

}  // namespace
}  // namespace FablewrightEngine
