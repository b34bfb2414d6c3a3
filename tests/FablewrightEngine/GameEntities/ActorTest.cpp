// Tests of actors: refusals, speech, gifts, moving, wearing, conversations and saved records.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FablewrightEngine/Dialog/ActorDialog.h"
#include "FablewrightEngine/EngineParseMode.h"
#include "FablewrightEngine/GameEntities/Actor.h"
#include "FablewrightEngine/GameStateData.h"
#include "tests/FablewrightEngine/GameEntities/ActorWorld.h"

namespace FablewrightEngine {
namespace {

using Testing::ActorWorldHarness;

// An actor's own name for its holder is hidden by the name of its base class.
const Container* HolderOf(const Item& item) { return item.Container; }
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One actor handler under test: handler calls it, taken is the value it must return, and texts is
// what must appear on screen; the Item argument is used only by the "hit with" row.
struct HandlerCase {
    std::string name;
    std::function<bool(Actor&, Item&)> handler;
    bool taken;
    std::vector<std::string> texts;
};

// Kick, hit, hit-with and search are handled with a refusal and return true; break returns false
// and prints nothing, which fits the typed "break butler" answering "You cannot do that." at no
// turn's cost.
TEST(ActorTest, ViolenceSearchAndBreakingAreRefused)
{
    const std::string violence = " Violence rarely if ever solves anything. At least in this game.";
    const std::vector<HandlerCase> cases{
        {"kick",
         [](Actor& a, Item&) { return a.OnKick(); },
         true,
         {"I don't think the butler would like to be kicked." + violence}},
        {"hit",
         [](Actor& a, Item&) { return a.OnAttack(); },
         true,
         {"I don't think the butler would like to be attacked." + violence}},
        {"hit with",
         [](Actor& a, Item& lamp) { return a.OnAttackWith(lamp); },
         true,
         {"I don't think the butler would like to be attacked." + violence}},
        {"search",
         [](Actor& a, Item&) { return a.OnSearch(); },
         true,
         {"I think the butler would object to being searched. Refused."}},
        {"break", [](Actor& a, Item&) { return a.OnBreak(); }, false, {}},
    };
    for (const HandlerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world per row, so each row's texts stand alone.
        ActorWorldHarness world;
        EXPECT_EQ(c.handler(world.Butler(), world.Get("Lamp")), c.taken);
        EXPECT_EQ(world.Screen.Texts(), c.texts);
    }
}

TEST(ActorTest, NeverLetsGoOfWhatItHolds)
{
    ActorWorldHarness world;
    Actor& butler = world.Butler();
    Item& lamp = world.Get("Lamp");
    // The true argument adds the lamp to the butler's contents.
    butler.AddContent(lamp, true);

    EXPECT_TRUE(butler.Has(lamp));
    // What an actor holds can be neither removed nor reached; RefuseRemoveContent supplies the
    // message shown when the player tries, with no closing full stop.
    EXPECT_FALSE(butler.CanRemoveContent(lamp));
    EXPECT_FALSE(butler.CanReachContent(lamp));
    butler.RefuseRemoveContent(lamp);
    EXPECT_THAT(world.Screen.Texts(), ElementsAre("The butler refuses to give you the lamp"));
}

TEST(ActorTest, AcceptsNothingByDefaultAndRefusesPolitely)
{
    ActorWorldHarness world;
    Actor& butler = world.Butler();
    Item& apple = world.Get("Apple");

    // CanAccept is false by default, but Accept still performs the transfer: the apple leaves the
    // hall and becomes the butler's.
    EXPECT_FALSE(butler.CanAccept(apple));
    butler.Refuse(apple);
    EXPECT_THAT(world.Screen.Texts(), ElementsAre("The butler does not want the apple."));

    butler.Accept(apple);
    EXPECT_EQ(apple.Container, &butler);
    EXPECT_TRUE(butler.Has(apple));
    EXPECT_FALSE(world.RoomNamed("Hall").Contains(apple));
}

TEST(ActorTest, SpeaksInCyanFollowedByAnEmptyLine)
{
    ActorWorldHarness world;
    // Speech prints two entries: the cyan-tagged line ending in a newline, then an empty line.
    world.Butler().SayAsActor("Welcome, sir.");
    EXPECT_THAT(world.Screen.Texts(), ElementsAre("{cyan}The butler says:{} Welcome, sir.\n", ""));
}

TEST(ActorTest, EnteringTheRoomItStandsInChangesNothing)
{
    ActorWorldHarness world;
    Actor& butler = world.Butler();
    Room& hall = world.RoomNamed("Hall");
    const std::vector<Item*> before = *hall.Contents;

    // Entering the room the butler already stands in must neither add it a second time nor
    // announce anything.
    butler.Enter(hall, RoomDirections::North);

    EXPECT_EQ(*hall.Contents, before);
    EXPECT_EQ(butler.Location, &hall);
    EXPECT_THAT(world.Screen.Texts(), IsEmpty());
}

TEST(ActorTest, MovingLeavesByTheDirectionItEntersBy)
{
    ActorWorldHarness world;
    Actor& butler = world.Butler();
    Room& hall = world.RoomNamed("Hall");
    Room& kitchen = world.RoomNamed("Kitchen");

    // Enter takes the direction of travel: going north out of the hall produces the departure
    // line, and returning with South is announced as entering from the north.
    butler.Enter(kitchen, RoomDirections::North);
    EXPECT_EQ(butler.Location, &kitchen);
    // Both the actor's Location and its holder must change together.
    EXPECT_EQ(HolderOf(butler), &kitchen);
    EXPECT_FALSE(hall.Contains(butler));
    EXPECT_TRUE(kitchen.Contains(butler));

    butler.Enter(hall, RoomDirections::South);
    EXPECT_THAT(world.Screen.Texts(), ElementsAre("The butler leaves the room and goes north.",
                                                  "The butler enters the room from the north."));
}

TEST(ActorTest, LeavingAContainerThatIsNoRoom)
{
    ActorWorldHarness world;
    Actor& butler = world.Butler();
    Container& wardrobe =
        *world.State().AddItem(std::make_unique<Container>("Wardrobe"), {"wardrobe"}, {});
    // The butler is first taken out of the hall, then put in the wardrobe by hand, setting both
    // its holder and its Location.
    butler.Leave(RoomDirections::None);
    wardrobe.AddContent(butler, true);
    butler.Location = &wardrobe;

    // Leaving a container that is not a room still clears both links.
    butler.Leave(RoomDirections::Up);

    EXPECT_EQ(butler.Location, nullptr);
    EXPECT_EQ(HolderOf(butler), nullptr);
    EXPECT_FALSE(wardrobe.Contains(butler));
    // Leaving again when already nowhere keeps Location null and does not throw.
    butler.Leave(RoomDirections::Up);
    EXPECT_EQ(butler.Location, nullptr);
}

// Worn stays empty until something is first worn.
TEST(ActorTest, WornThingsStayAmongTheContents)
{
    ActorWorldHarness world;
    Actor& butler = world.Butler();
    auto& coat = world.Get<Wearable>("Coat");

    EXPECT_FALSE(butler.IsWorn(coat));
    EXPECT_FALSE(butler.Worn.has_value());
    // Taking off something not worn does not create the list.
    butler.TakeOff(coat);
    EXPECT_FALSE(butler.Worn.has_value());

    butler.Wear(coat);
    EXPECT_TRUE(butler.IsWorn(coat));
    EXPECT_TRUE(butler.Has(coat));
    // Wearing moves the coat out of the kitchen into the butler's contents.
    EXPECT_FALSE(world.RoomNamed("Kitchen").Contains(coat));

    butler.TakeOff(coat);
    EXPECT_FALSE(butler.IsWorn(coat));
    EXPECT_TRUE(butler.Has(coat));
    // After taking the coat off, Worn remains present but empty, and the coat stays among the
    // butler's contents.
    ASSERT_TRUE(butler.Worn.has_value());
    EXPECT_THAT(*butler.Worn, IsEmpty());
}

// A script with one spoken line that then exits.
std::unique_ptr<ActorDialog> HelloScript()
{
    return ActorDialog::Load(std::string_view(":main\nButler: Hello.\nexit\n"));
}

TEST(ActorTest, TheFirstConversationAwardsItsPointsOnce)
{
    ActorWorldHarness world;
    Actor& butler = world.Butler();
    butler.ScoreForTalking = 2;
    butler.SetDialog(HelloScript());
    // SetDialog ties the script to this actor.
    ASSERT_EQ(butler.Dialog()->Actor, &butler);

    // The first talk awards ScoreForTalking, shows the score line first and sets the butler's
    // TalkedWith flag.
    EXPECT_TRUE(butler.OnTalkTo());
    ASSERT_FALSE(world.Screen.Texts().empty());
    EXPECT_EQ(world.Screen.Texts().front(), "[score +2]");
    EXPECT_EQ(world.State().CurrentScore, 2);
    EXPECT_TRUE(butler.HasItemFlag("TalkedWith"));

    world.ClearRecords();
    // A later conversation, here through OnTalkWith, awards nothing more.
    EXPECT_TRUE(butler.OnTalkWith());
    EXPECT_EQ(world.State().CurrentScore, 2);
    EXPECT_THAT(world.Screen.Texts(), ::testing::Not(::testing::Contains("[score +2]")));
}

TEST(ActorTest, TalkingWithoutPointsSetsNoFlag)
{
    ActorWorldHarness world;
    Actor& butler = world.Butler();
    butler.SetDialog(HelloScript());

    // With ScoreForTalking left at its default, talking sets no flag and scores nothing.
    EXPECT_TRUE(butler.OnTalkWith());
    EXPECT_FALSE(world.State().Flags().Contains(butler.GetItemSpecificFlagName("TalkedWith")));
    EXPECT_EQ(world.State().CurrentScore, 0);
}

TEST(ActorTest, TalkingToAnActorWithoutAScriptStartsNoConversation)
{
    ActorWorldHarness world;
    Actor& butler = world.Butler();
    butler.ScoreForTalking = 5;

    // Without a script the talk is still handled, but only with a refusal; the engine stays in
    // normal parsing and the 5 points are not awarded.
    EXPECT_TRUE(butler.OnTalkTo());
    EXPECT_THAT(world.Screen.Texts(), ElementsAre("The butler does not look too talkative."));
    EXPECT_EQ(world.Engine->ParseMode(), EngineParseMode::Normal);
    EXPECT_EQ(world.State().CurrentScore, 0);
}

// Fetches a saved entry that must hold a string list; std::get throws if it holds another type.
const std::vector<std::string>& SavedList(const GameObjectData& data, const std::string& key)
{
    return std::get<std::vector<std::string>>(data.ObjectState.At(key));
}

TEST(ActorTest, SavesItsLocationAndWornThings)
{
    ActorWorldHarness world;
    Actor& butler = world.Butler();
    auto& coat = world.Get<Wearable>("Coat");

    GameObjectData neverWorn;
    butler.SaveItem(neverWorn);
    // The location is saved as the room's id; a "worn" entry appears only once something has been
    // worn.
    EXPECT_EQ(std::get<std::string>(neverWorn.ObjectState.At("location")), "Hall");
    EXPECT_FALSE(neverWorn.ObjectState.Contains("worn"));

    butler.Wear(coat);
    GameObjectData wearing;
    butler.SaveItem(wearing);
    EXPECT_THAT(SavedList(wearing, "worn"), ElementsAre("Coat"));
    // A worn item is saved both as worn and among the contents.
    EXPECT_THAT(SavedList(wearing, "contents"), ElementsAre("Coat"));

    butler.TakeOff(coat);
    GameObjectData tookOff;
    butler.SaveItem(tookOff);
    // After taking the coat off, "worn" is still saved, but as an empty list, matching the engaged
    // but empty Worn.
    EXPECT_THAT(SavedList(tookOff, "worn"), IsEmpty());

    butler.Leave(RoomDirections::None);
    GameObjectData away;
    butler.SaveItem(away);
    // An actor that is nowhere saves no location.
    EXPECT_FALSE(away.ObjectState.Contains("location"));
}

TEST(ActorTest, RestoresWornThingsOnceEach)
{
    ActorWorldHarness world;
    Actor& butler = world.Butler();
    auto& coat = world.Get<Wearable>("Coat");
    butler.Wear(coat);

    GameObjectData data;
    data.ObjectState.Set("location", std::string("Kitchen"));
    // The list repeats the coat and also names the lamp, which lies in the hall, not with the
    // butler.
    data.ObjectState.Set("worn", std::vector<std::string>{"Coat", "Lamp", "Coat"});
    butler.RestoreItem(world.State(), data);

    EXPECT_EQ(butler.Location, &world.RoomNamed("Kitchen"));
    ASSERT_TRUE(butler.Worn.has_value());
    // Only the coat is worn after restoring, and only once; the lamp is neither worn nor taken.
    EXPECT_THAT(*butler.Worn, ElementsAre(&coat));
    EXPECT_FALSE(butler.Has(world.Get("Lamp")));
}

TEST(ActorTest, RestoringAnEmptyWornListWearsNothing)
{
    ActorWorldHarness world;
    Actor& butler = world.Butler();
    GameObjectData data;
    data.ObjectState.Set("location", std::string("Hall"));
    data.ObjectState.Set("worn", std::vector<std::string>{});
    butler.RestoreItem(world.State(), data);
    // Either no list or an empty list is accepted here.
    EXPECT_FALSE(butler.Worn.has_value() && !butler.Worn->empty());
}

TEST(ActorTest, RestoringARecordWithoutLocationTakesTheActorOutOfPlay)
{
    ActorWorldHarness world;
    Actor& butler = world.Butler();
    // A record without a location takes the actor out of play.
    butler.RestoreItem(world.State(), GameObjectData{});
    EXPECT_EQ(butler.Location, nullptr);
}

TEST(ActorTest, RestoringALocationThatIsNoRoomGivesNone)
{
    ActorWorldHarness world;
    Actor& butler = world.Butler();
    GameObjectData data;
    // A location naming an item that is not a room gives no location instead of an error.
    data.ObjectState.Set("location", std::string("Lamp"));
    butler.RestoreItem(world.State(), data);
    EXPECT_EQ(butler.Location, nullptr);

    GameObjectData unknown;
    unknown.ObjectState.Set("location", std::string("Nowhere"));
    // An id the game does not know throws, as does a location stored as a number rather than a
    // string.
    EXPECT_THROW(butler.RestoreItem(world.State(), unknown), KeyNotFoundError);

    GameObjectData number;
    number.ObjectState.Set("location", int64_t{3});
    EXPECT_THROW(butler.RestoreItem(world.State(), number), DataError);
}

}  // namespace
}  // namespace FablewrightEngine
