// Tests of switches and light switches: turning, flipping, their hooks, and lighting dark rooms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FablewrightEngine/GameEntities/DarkRoom.h"
#include "FablewrightEngine/GameEntities/Lightswitch.h"
#include "FablewrightEngine/GameEntities/Switch.h"
#include "FablewrightEngine/Utils/Errors.h"
#include "tests/FablewrightEngine/GameEntities/MechanismTestWorld.h"

namespace FablewrightEngine::Testing {
namespace {

// Records the hooks in the order they ran.
class CountingSwitch : public Switch {
public:
    using Switch::Switch;
    // Holds one entry per hook call.
    std::vector<std::string> hooks;
    void AfterTurnedOn() override { hooks.push_back("on"); }
    void AfterTurnedOff() override { hooks.push_back("off"); }
};

class SwitchTest : public MechanismTestWorld {
protected:
    void Build(GameState& state) override
    {
        // The test world's only mechanism, found later by the id "Switch".
        Make<CountingSwitch>(state, &Foyer(state), "switch", {"switch"}, {}, "Switch");
    }
    static CountingSwitch& TheSwitch() { return Find<CountingSwitch>("Switch"); }
};

TEST_F(SwitchTest, TurnsFlipsAndCallsOneHookPerChange)
{
    CountingSwitch* s = &TheSwitch();
    // The switch starts off. Before and After both place on/off, flip toggles either way, and
    // push, pull, a bare turn and use never change state.
    const struct {
        Command command;
        std::string shown;
        bool onAfter;
    } steps[] = {
        {Command(AllVerbs::Turn, s).After(AllPrepositions::Off), "The switch is already off!",
         false},
        {Command(AllVerbs::Turn, s).After(AllPrepositions::On), "You turn the switch on.", true},
        {Command(AllVerbs::Turn, s).Before(AllPrepositions::On), "The switch is already on!", true},
        {Command(AllVerbs::Flip, s), "You turn the switch off.", false},
        {Command(AllVerbs::Flip, s), "You turn the switch on.", true},
        {Command(AllVerbs::Turn, s).Before(AllPrepositions::Off), "You turn the switch off.",
         false},
        {Command(AllVerbs::Push, s), "The switch cannot be pushed. Try turning it on or off.",
         false},
        {Command(AllVerbs::Pull, s), "The switch cannot be pulled. Try turning it on or off.",
         false},
        {Command(AllVerbs::Turn, s), "Try turning the switch on or off.", false},
        {Command(AllVerbs::Use, s),
         "To use the switch you will need to either {yellow}turn the switch on{} or {yellow}off{}",
         false},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(Run(step.command), Texts{step.shown}) << step.shown;
        EXPECT_EQ(s->HasState(ItemState::TurnedOn), step.onAfter) << step.shown;
    }
    // There are four hooks for the four real changes, and none for refused or unsupported
    // commands.
    EXPECT_EQ(s->hooks, (std::vector<std::string>{"on", "off", "on", "off"}));
    // The switch ends fixed and silent, so no command changes its flags.
    EXPECT_EQ(s->Flags, ItemFlags::Fixed | ItemFlags::Silent);
}

// A foyer above a dark cellar whose light switch can be found in the dark.
class LightswitchTest : public MechanismTestWorld {
protected:
    void Build(GameState& state) override
    {
        // The foyer gains a way down, so the player can reach the cellar.
        Foyer(state).Exits.Add(RoomDirections::Down, Room::RoomExit("Cellar"));
        auto cellar = std::make_unique<DarkRoom>("Cellar");
        cellar->ShortDescription = "Cellar";
        cellar->LongDescription = "A damp cellar.";
        cellar->DarkDesription = "It is pitch dark.";
        cellar->Exits.Add(RoomDirections::Up, Room::RoomExit("Foyer"));
        // Both Up and North lead to the foyer, so the tests can set a refused exit (north) against
        // the open way back (up).
        cellar->Exits.Add(RoomDirections::North, Room::RoomExit("Foyer"));
        DarkRoom* room = state.AddRoom(std::move(cellar));
        // VisibleInDarkness lets the switch be seen and turned while the cellar is dark. The crate
        // lacks it.
        Make<Lightswitch>(state, room, "light switch", {"switch"}, {"light"}, "CellarSwitch")
            .Flags |= ItemFlags::VisibleInDarkness;
        Make<Item>(state, room, "crate", {"crate"}, {}, "Crate");
    }
    static DarkRoom& Cellar() { return Find<DarkRoom>("Cellar"); }
    static Lightswitch& CellarSwitch() { return Find<Lightswitch>("CellarSwitch"); }
    static Item& Crate() { return Find<Item>("Crate"); }
    // Turns the cellar switch with the preposition after the object, as in "turn switch on".
    Texts Turn(int32_t onOrOff)
    {
        return Run(Command(AllVerbs::Turn, &CellarSwitch()).After(onOrOff));
    }
};

TEST_F(LightswitchTest, LightsAndDarkensTheRoomItIsIn)
{
    Run(Command(AllVerbs::Down));
    ASSERT_EQ(Player().Location, &Cellar());
    // In the dark only the switch can be seen, not the crate.
    EXPECT_FALSE(Cellar().CanSeeContent(Crate()));
    EXPECT_TRUE(Cellar().CanSeeContent(CellarSwitch()));
    // Moving north in the dark is refused with this text.
    EXPECT_EQ(Run(Command(AllVerbs::North)),
              Texts{"It's too dark to see, better not move around and risk injury."});

    EXPECT_EQ(Turn(AllPrepositions::On), Texts{"You turn the light switch on."});
    EXPECT_TRUE(Cellar().HasState(ItemState::LightsOn));
    // LightsOn on the room is what makes the crate visible.
    EXPECT_TRUE(Cellar().CanSeeContent(Crate()));
    EXPECT_EQ(Run(Command(AllVerbs::Look)),
              (Texts{"#Cellar", "A damp cellar.", "You see a crate here."}));

    EXPECT_EQ(Turn(AllPrepositions::Off), Texts{"You turn the light switch off."});
    EXPECT_FALSE(Cellar().HasState(ItemState::LightsOn));
    EXPECT_FALSE(Cellar().CanSeeContent(Crate()));
    // Only the switch's own room was ever lit, and the foyer stayed dark.
    EXPECT_FALSE(Foyer().HasState(ItemState::LightsOn));
}

TEST_F(LightswitchTest, FindsItsRoomThroughContainersAndLightsConnectedRooms)
{
    Container& box = Make<Container>(State(), &Cellar(), "box", {"box"}, {}, "Box");
    // FindMyRoom climbs through the box that holds the switch to reach the cellar.
    box.AddContent(CellarSwitch(), true);
    EXPECT_EQ(CellarSwitch().FindMyRoom(), &Cellar());
    // OnTurnOn is called directly here, without a parsed command.
    CellarSwitch().OnTurnOn();
    EXPECT_TRUE(Cellar().HasState(ItemState::LightsOn));

    // Out of every room, it lights only the rooms connected to it; a connected id that names
    // another kind of object is passed over.
    CellarSwitch().OnTurnOff();
    Cellar().RemoveContent(box);
    // Once the box is out of the cellar, no room holds the switch.
    EXPECT_EQ(CellarSwitch().FindMyRoom(), nullptr);
    // With connected ids set, a turn lights the listed rooms. Crate names an item and is skipped.
    CellarSwitch().RoomsConnectedToSwitch = std::vector<std::string>{"Foyer", "Crate"};
    CellarSwitch().OnTurnOn();
    EXPECT_TRUE(Foyer().HasState(ItemState::LightsOn));
    EXPECT_FALSE(Cellar().HasState(ItemState::LightsOn));
    CellarSwitch().OnTurnOff();
    EXPECT_FALSE(Foyer().HasState(ItemState::LightsOn));

    // An id that names nothing is an authoring error that the turn reports.
    CellarSwitch().RoomsConnectedToSwitch = std::vector<std::string>{"Attic"};
    EXPECT_THROW(CellarSwitch().OnTurnOn(), KeyNotFoundError);
}

TEST_F(LightswitchTest, TypedInTheDarkAndInTheLight)
{
    // Typed runs a line of player text through the parser. This first line goes down into the dark
    // cellar.
    Typed("down");
    const struct {
        std::string line;
        Texts shown;
    } steps[] = {
        {"take crate", {"I don't see that here."}},
        {"north", {"It's too dark to see, better not move around and risk injury."}},
        {"turn on light switch", {"You turn the light switch on."}},
        {"take crate", {"You take the crate."}},
        {"turn switch off", {"You turn the light switch off."}},
        {"drop crate", {"You drop the crate"}},
        {"take crate", {"I don't see that here."}},
    };
    // The crate can be taken only while the light is on. Once it is off, the dropped crate is
    // unseen again.
    for (const auto& step : steps) EXPECT_EQ(Typed(step.line), step.shown) << step.line;
    // The way back is always open.
    Typed("up");
    EXPECT_EQ(Player().Location, &Foyer());
}

}  // namespace
}  // namespace FablewrightEngine::Testing
