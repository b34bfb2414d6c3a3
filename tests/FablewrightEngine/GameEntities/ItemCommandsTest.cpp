// Tests of how an object answers commands: which handler each verb form reaches, the default
// answers, and the defaults that move objects (take, drop, give, put) and award score.
#include <gtest/gtest.h>

#include <climits>

#include "FablewrightEngine/Commands/HelperWords.h"
#include "FablewrightEngine/Utils/Errors.h"
#include "tests/FablewrightEngine/GameEntities/ItemTestWorld.h"

namespace FablewrightEngine::Testing {
namespace {

using Texts = std::vector<std::string>;

// Records which handler a command reached, and with what.
class Probe : public Item {
public:
    using Item::Item;
    // Name of the last handler reached, written by Hit. The loop clears it before each command, so
    // an empty value afterwards means no probed handler ran.
    std::string reached;
    // Address of the indirect object that the last one-argument handler received. It stays null
    // for handlers without one, and the loop compares it with the form's withObject.
    Item* with = nullptr;
    // The two numbers OnTurnTo last received, read back by TurnToAndEnterPassTheirWords to check
    // the verb parameter and the parsed argument.
    int32_t direction = 0, setting = 0;
    // The argument text that OnEnterOn or OnEnterInto last received, kept as a string so its exact
    // characters can be compared.
    std::string entered;

// Overrides one no-argument handler and stringizes its own name. For example, FW_PROBE(OnRead)
// records "OnRead", which is exactly the text the forms table expects.
#define FW_PROBE(Name) \
    bool Name() override { return Hit(#Name); }
// Like FW_PROBE, but for handlers that take a second item: it stores that item's address in with
// before recording the name.
#define FW_PROBE_WITH(Name)         \
    bool Name(Item& other) override \
    {                               \
        with = &other;              \
        return Hit(#Name);          \
    }
    // A handler left out of this list would run its base default instead, so a form meant for it
    // would leave reached empty and fail the dispatch test.
    FW_PROBE(OnRead)
    FW_PROBE(OnExamine)
    FW_PROBE(OnLookAt)
    FW_PROBE(OnLookUnder)
    FW_PROBE(OnLookOver)
    FW_PROBE(OnLookBehind)
    FW_PROBE(OnSearchUnder)
    FW_PROBE(OnSearchBehind)
    FW_PROBE(OnSearch)
    FW_PROBE(OnTalkTo)
    FW_PROBE(OnTalkWith)
    FW_PROBE(OnOpen)
    FW_PROBE(OnClose)
    FW_PROBE(OnPush)
    FW_PROBE(OnPull)
    FW_PROBE(OnPickUp)
    FW_PROBE(OnTake)
    FW_PROBE_WITH(OnGiveTo)
    FW_PROBE(OnDrop)
    FW_PROBE_WITH(OnLockWith)
    FW_PROBE_WITH(OnUnlockWith)
    FW_PROBE(OnLock)
    FW_PROBE(OnUnlock)
    FW_PROBE(OnFill)
    FW_PROBE_WITH(OnFillWith)
    FW_PROBE_WITH(OnFillFrom)
    FW_PROBE(OnForce)
    FW_PROBE_WITH(OnForceWith)
    FW_PROBE_WITH(OnUseOn)
    FW_PROBE_WITH(OnUseWith)
    FW_PROBE(OnUse)
    FW_PROBE_WITH(OnAttackWith)
    FW_PROBE(OnAttack)
    FW_PROBE(OnKick)
    FW_PROBE(OnSitOnto)
    FW_PROBE_WITH(OnLubricateWith)
    FW_PROBE(OnLubricate)
    FW_PROBE_WITH(OnCleanWith)
    FW_PROBE(OnClean)
    FW_PROBE(OnBreak)
    FW_PROBE(OnReplace)
    FW_PROBE(OnFix)
    FW_PROBE_WITH(OnFixWith)
    FW_PROBE_WITH(OnPourInto)
    FW_PROBE_WITH(OnPourIn)
    FW_PROBE_WITH(OnPourOnto)
    FW_PROBE_WITH(OnPourOn)
    FW_PROBE(OnDigWith)
    FW_PROBE(OnFlip)
    FW_PROBE(OnTurnOn)
    FW_PROBE(OnTurnOff)
    FW_PROBE(OnTurn)
    FW_PROBE_WITH(OnPutOnto)
    FW_PROBE_WITH(OnPutInto)
    FW_PROBE(OnEnter)
    FW_PROBE(OnTakeOff)
    FW_PROBE(OnWear)
#undef FW_PROBE
#undef FW_PROBE_WITH
    bool OnTurnTo(int32_t d, int32_t s) override
    {
        // The direction comes from the context's verb parameter and the setting from the parsed
        // argument; both are stored for the test to compare.
        direction = d;
        setting = s;
        return Hit("OnTurnTo");
    }
    bool OnEnterOn(const std::string& what) override
    {
        // Stored as given, so the test can see that an argument such as "0042" arrives with its
        // leading zeros intact.
        entered = what;
        return Hit("OnEnterOn");
    }
    bool OnEnterInto(const std::string& what) override
    {
        entered = what;
        return Hit("OnEnterInto");
    }

private:
    // Every probe funnels through here. Returning true reports the command as handled, which is
    // what the loop's check on HandleCommand's result relies on.
    bool Hit(const char* name)
    {
        reached = name;
        return true;
    }
};

using V = AllVerbs;
using P = AllPrepositions;
// Marks an absent preposition in a Form row. Context skips null pointers, so that context field
// keeps its default.
const int32_t* const none = nullptr;

// Adds to the shared item world a way to turn a compact table row into a full CommandContext.
class ItemCommandsTest : public ItemTestWorld {
protected:
    // One row of the dispatch table. Verb and prepositions are pointers into the word lists so
    // that an absent one can be null; the row also carries an optional argument text, whether an
    // indirect object is supplied, and the handler name expected.
    struct Form {
        // Must not be null, because Context dereferences it without a check.
        const int32_t* verb;
        const int32_t* preposition;
        const int32_t* indirectPreposition;
        // An empty optional means no argument word at all. That differs from a blank text such as
        // " ", and the Enter rows test both.
        std::optional<std::string> argument;
        // When true, Context sets the other item as the indirect object. The loop then expects
        // with to point at it, but only if a handler was reached.
        bool withObject;
        std::string expected;  // "" when no handler may be reached
    };

    // The given object is always the direct object. Prepositions and the indirect object are set
    // only when the row supplies them, which lets rows check that a missing indirect object keeps
    // two-item handlers from running.
    CommandContext Context(const Form& form, Item& object, Item& other)
    {
        CommandContext ctx;
        ctx.Verb = *form.verb;
        if (form.preposition) ctx.Preposition = *form.preposition;
        if (form.indirectPreposition) ctx.IndirectPreposition = *form.indirectPreposition;
        ctx.Argument = form.argument;
        ctx.Object = &object;
        if (form.withObject) ctx.IndirectObject = &other;
        return ctx;
    }
};

TEST_F(ItemCommandsTest, EveryVerbFormReachesItsHandler)
{
    // Several handlers are reached two ways, for example Turn On with the preposition in either
    // slot, or Put On and Put Onto. The argument matters as well: Turn To takes "12" but not
    // "twelve", and Enter On takes "1234" but not "  ". Every row after the "no row takes" comment
    // must return false and leave the probe untouched.
    const Form forms[] = {
        {&V::Examine, none, none, {}, false, "OnExamine"},
        {&V::Look, &P::At, none, {}, false, "OnLookAt"},
        {&V::Look, &P::Over, none, {}, false, "OnLookOver"},
        {&V::Look, &P::Under, none, {}, false, "OnLookUnder"},
        {&V::Look, &P::Behind, none, {}, false, "OnLookBehind"},
        {&V::Search, none, none, {}, false, "OnSearch"},
        {&V::Search, &P::Behind, none, {}, false, "OnSearchBehind"},
        {&V::Search, &P::Under, none, {}, false, "OnSearchUnder"},
        {&V::Talk, &P::To, none, {}, false, "OnTalkTo"},
        {&V::Talk, &P::With, none, {}, false, "OnTalkWith"},
        {&V::Open, none, none, {}, false, "OnOpen"},
        {&V::Close, none, none, {}, false, "OnClose"},
        {&V::Push, none, none, {}, false, "OnPush"},
        {&V::Pull, none, none, {}, false, "OnPull"},
        {&V::Take, none, none, {}, false, "OnTake"},
        {&V::Drop, none, none, {}, false, "OnDrop"},
        {&V::Pick, none, none, {}, false, "OnPickUp"},
        {&V::Unlock, none, none, {}, false, "OnUnlock"},
        {&V::Unlock, none, &P::With, {}, true, "OnUnlockWith"},
        {&V::Lock, none, none, {}, false, "OnLock"},
        {&V::Lock, none, &P::With, {}, true, "OnLockWith"},
        {&V::Use, none, none, {}, false, "OnUse"},
        {&V::Turn, none, none, {}, false, "OnTurn"},
        {&V::Turn, &P::On, none, {}, false, "OnTurnOn"},
        {&V::Turn, none, &P::On, {}, false, "OnTurnOn"},
        {&V::Turn, &P::Off, none, {}, false, "OnTurnOff"},
        {&V::Turn, none, &P::Off, {}, false, "OnTurnOff"},
        {&V::Turn, none, &P::To, "12", false, "OnTurnTo"},
        {&V::Use, none, &P::With, {}, true, "OnUseWith"},
        {&V::Use, none, &P::On, {}, true, "OnUseOn"},
        {&V::Fill, none, none, {}, false, "OnFill"},
        {&V::Fill, none, &P::With, {}, true, "OnFillWith"},
        {&V::Fill, none, &P::From, {}, true, "OnFillFrom"},
        {&V::Force, none, none, {}, false, "OnForce"},
        {&V::Force, none, &P::With, {}, true, "OnForceWith"},
        {&V::Put, none, &P::On, {}, true, "OnPutOnto"},
        {&V::Put, none, &P::Onto, {}, true, "OnPutOnto"},
        {&V::Put, none, &P::In, {}, true, "OnPutInto"},
        {&V::Put, none, &P::Into, {}, true, "OnPutInto"},
        {&V::Enter, none, none, {}, false, "OnEnter"},
        {&V::Enter, none, none, " ", false, "OnEnter"},
        {&V::Enter, &P::On, none, "1234", false, "OnEnterOn"},
        {&V::Enter, &P::Into, none, "1234", false, "OnEnterInto"},
        {&V::Give, none, &P::To, {}, true, "OnGiveTo"},
        {&V::Read, none, none, {}, false, "OnRead"},
        {&V::Kick, none, none, {}, false, "OnKick"},
        {&V::Hit, none, none, {}, false, "OnAttack"},
        {&V::Hit, none, &P::With, {}, true, "OnAttackWith"},
        {&V::Break, none, none, {}, false, "OnBreak"},
        {&V::Replace, none, none, {}, false, "OnReplace"},
        {&V::Fix, none, none, {}, false, "OnFix"},
        {&V::Fix, none, &P::With, {}, true, "OnFixWith"},
        {&V::Pour, none, &P::Into, {}, true, "OnPourInto"},
        {&V::Pour, none, &P::In, {}, true, "OnPourIn"},
        {&V::Pour, none, &P::Onto, {}, true, "OnPourOnto"},
        {&V::Pour, none, &P::On, {}, true, "OnPourOn"},
        {&V::Clean, none, none, {}, false, "OnClean"},
        {&V::Clean, none, &P::With, {}, true, "OnCleanWith"},
        {&V::Lubricate, none, none, {}, false, "OnLubricate"},
        {&V::Lubricate, none, &P::With, {}, true, "OnLubricateWith"},
        {&V::Sit, &P::On, none, {}, false, "OnSitOnto"},
        {&V::Sit, &P::Onto, none, {}, false, "OnSitOnto"},
        {&V::Wear, none, none, {}, false, "OnWear"},
        {&V::Flip, none, none, {}, false, "OnFlip"},
        {&V::Take, &P::Off, none, {}, false, "OnTakeOff"},
        {&V::Take, none, &P::Off, {}, false, "OnTakeOff"},
        {&V::Dig, &P::With, none, {}, false, "OnDigWith"},
        // Forms that no row takes.
        {&V::Go, none, none, {}, false, ""},
        {&V::Take, &P::On, none, {}, false, ""},
        {&V::Look, none, none, {}, false, ""},
        {&V::Force, &P::With, none, {}, false, ""},
        {&V::Enter, &P::On, none, "  ", false, ""},
        {&V::Enter, &P::Under, none, "12", false, ""},
        {&V::Give, none, &P::With, {}, true, ""},
        {&V::Sit, none, none, {}, false, ""},
        {&V::Turn, none, &P::To, "twelve", false, ""},
        // An indirect preposition without an indirect object reaches no handler that needs one.
        {&V::Unlock, none, &P::With, {}, false, ""},
        {&V::Put, none, &P::Into, {}, false, ""},
    };
    // The probe is both the receiver of HandleCommand and the command's direct object; other
    // stands ready as the indirect object.
    Probe& probe = Make<Probe>("Probe", "probe", &Hall(), {"probe"});
    Item& other = Make("Other", "other", &Hall(), {"other"});
    for (const Form& form : forms) {
        // Reset before each row, so a handler reached by an earlier row cannot make a later
        // no-handler row pass.
        probe.reached.clear();
        probe.with = nullptr;
        const bool handled = probe.HandleCommand(Context(form, probe, other));
        // Failure messages name the expected handler, so a failing row can be found in the table.
        const std::string label = form.expected.empty() ? "no handler" : form.expected;
        // HandleCommand must return true exactly when a probe ran, since every probe returns true
        // and the rows with an empty expected value demand false.
        EXPECT_EQ(handled, !form.expected.empty()) << label;
        EXPECT_EQ(probe.reached, form.expected) << label;
        // Only rows that supply an indirect object and reach a handler may pass it on. Unlock With
        // without an object, for instance, must leave with null.
        EXPECT_EQ(probe.with, form.withObject && !form.expected.empty() ? &other : nullptr)
            << label;
    }
}

// Checks the values that reach OnTurnTo and OnEnterOn, not just which handler runs.
TEST_F(ItemCommandsTest, TurnToAndEnterPassTheirWords)
{
    Probe& dial = Make<Probe>("Dial", "dial", &Hall(), {"dial"});
    Item& other = Make("Other", "other", &Hall(), {"other"});
    struct Case {
        std::string argument;
        int32_t setting;
    };
    // Spaces around the number are accepted and a minus sign gives a negative setting.
    // "99999999999" is beyond the int32 range and is expected to clamp to INT32_MAX.
    const Case cases[] = {{"12", 12}, {" 7 ", 7}, {"-3", -3}, {"99999999999", INT32_MAX}};
    for (const Case& c : cases) {
        // Turn To with an argument and no indirect object, the same form the dispatch table sends
        // to OnTurnTo.
        CommandContext ctx = Context({&V::Turn, none, &P::To, c.argument, false, ""}, dial, other);
        // This verb parameter must arrive unchanged as OnTurnTo's direction.
        ctx.VerbParameter = HelperWords::Left;
        // ASSERT stops at the first unhandled case, so stale direction and setting values from an
        // earlier case are never compared.
        ASSERT_TRUE(dial.HandleCommand(ctx)) << c.argument;
        EXPECT_EQ(dial.direction, HelperWords::Left);
        EXPECT_EQ(dial.setting, c.setting) << c.argument;
    }
    // Enter On with an argument routes to OnEnterOn, which must receive the text exactly as typed.
    ASSERT_TRUE(
        dial.HandleCommand(Context({&V::Enter, &P::On, none, "0042", false, ""}, dial, other)));
    EXPECT_EQ(dial.entered, "0042");
}

TEST_F(ItemCommandsTest, DefaultAnswers)
{
    // The drawer is a plain Item, so every call below runs a base default. Its two-word short
    // description shows how messages place the article.
    Item& drawer = Make("Drawer", "kitchen drawer", &Hall(), {"drawer"});
    // OnExamine is expected to print this text as is, with no name or article added.
    drawer.LongDescription = "A drawer.";
    // The second item for the two-item defaults; its the-form appears in messages such as the lock
    // and clean ones.
    Item& knife = Make("Knife", "knife", &Hall(), {"knife"});
    struct Case {
        const char* handler;
        std::function<bool()> call;
        std::string text;
    };
    // Most answers use the capitalised the-form ("The kitchen drawer") at the start of a sentence
    // and the lower-case one inside it. Some families share one answer, such as the four pour
    // forms, or attack, kick and break.
    const Case cases[] = {
        {"OnRead", [&] { return drawer.OnRead(); },
         "The kitchen drawer is not something you can read."},
        {"OnExamine", [&] { return drawer.OnExamine(); }, "A drawer."},
        {"OnLookUnder", [&] { return drawer.OnLookUnder(); },
         "You cannot look under the kitchen drawer."},
        {"OnLookOver", [&] { return drawer.OnLookOver(); },
         "You cannot look over the kitchen drawer."},
        {"OnLookBehind", [&] { return drawer.OnLookBehind(); },
         "You cannot look behind the kitchen drawer."},
        {"OnSearchUnder", [&] { return drawer.OnSearchUnder(); },
         "Searching under the kitchen drawer is not possible."},
        {"OnSearchBehind", [&] { return drawer.OnSearchBehind(); },
         "Searching behind the kitchen drawer is not possible."},
        {"OnSearch", [&] { return drawer.OnSearch(); },
         "You find nothing special about the kitchen drawer."},
        {"OnTalkTo", [&] { return drawer.OnTalkTo(); },
         "The kitchen drawer does not look too talkative."},
        {"OnOpen", [&] { return drawer.OnOpen(); }, "The kitchen drawer cannot be opened."},
        {"OnClose", [&] { return drawer.OnClose(); }, "The kitchen drawer cannot be closed."},
        {"OnPush", [&] { return drawer.OnPush(); }, "The kitchen drawer won't budge."},
        {"OnPull", [&] { return drawer.OnPull(); }, "The kitchen drawer won't budge."},
        {"OnLockWith", [&] { return drawer.OnLockWith(knife); },
         "That makes no sense, you cannot lock the kitchen drawer with the knife."},
        {"OnUnlockWith", [&] { return drawer.OnUnlockWith(knife); },
         "That makes no sense, you cannot unlock the kitchen drawer with the knife."},
        {"OnLock", [&] { return drawer.OnLock(); }, "The kitchen drawer cannot be locked."},
        {"OnUnlock", [&] { return drawer.OnUnlock(); },
         "It is not possible to unlock the kitchen drawer."},
        {"OnFill", [&] { return drawer.OnFill(); }, "The kitchen drawer cannot be filled."},
        {"OnFillWith", [&] { return drawer.OnFillWith(knife); },
         "The kitchen drawer cannot be filled."},
        {"OnFillFrom", [&] { return drawer.OnFillFrom(knife); },
         "The kitchen drawer cannot be filled."},
        {"OnForce", [&] { return drawer.OnForce(); },
         "The kitchen drawer does not require forcing."},
        {"OnForceWith", [&] { return drawer.OnForceWith(knife); },
         "The kitchen drawer does not require forcing."},
        {"OnUseOn", [&] { return drawer.OnUseOn(knife); }, "That just cannot be accomplished."},
        {"OnUseWith", [&] { return drawer.OnUseWith(knife); }, "I don't know how to do that."},
        {"OnUse", [&] { return drawer.OnUse(); }, "You will have to be more specific."},
        {"OnAttack", [&] { return drawer.OnAttack(); }, "Vandalism is not tolerated in this game."},
        {"OnAttackWith", [&] { return drawer.OnAttackWith(knife); },
         "Vandalism is not tolerated in this game."},
        {"OnKick", [&] { return drawer.OnKick(); }, "Vandalism is not tolerated in this game."},
        {"OnBreak", [&] { return drawer.OnBreak(); }, "Vandalism is not tolerated in this game."},
        {"OnSitOnto", [&] { return drawer.OnSitOnto(); },
         "There is no need to sit on the kitchen drawer."},
        {"OnLubricate", [&] { return drawer.OnLubricate(); },
         "The kitchen drawer is not something you want to lubricate."},
        {"OnLubricateWith", [&] { return drawer.OnLubricateWith(knife); },
         "The kitchen drawer is not something you want to lubricate."},
        {"OnClean", [&] { return drawer.OnClean(); },
         "The kitchen drawer does not require cleaning."},
        {"OnCleanWith", [&] { return drawer.OnCleanWith(knife); },
         "The kitchen drawer cannot be cleaned with the knife."},
        {"OnReplace", [&] { return drawer.OnReplace(); },
         "I have no idea how to replace the kitchen drawer."},
        {"OnFix", [&] { return drawer.OnFix(); }, "The kitchen drawer does not require fixing."},
        {"OnFixWith", [&] { return drawer.OnFixWith(knife); },
         "The kitchen drawer does not require fixing."},
        {"OnPourInto", [&] { return drawer.OnPourInto(knife); },
         "The kitchen drawer cannot be poured."},
        {"OnPourIn", [&] { return drawer.OnPourIn(knife); },
         "The kitchen drawer cannot be poured."},
        {"OnPourOnto", [&] { return drawer.OnPourOnto(knife); },
         "The kitchen drawer cannot be poured."},
        {"OnPourOn", [&] { return drawer.OnPourOn(knife); },
         "The kitchen drawer cannot be poured."},
        {"OnDigWith", [&] { return drawer.OnDigWith(); },
         "You cannot with with the kitchen drawer."},
        {"OnFlip", [&] { return drawer.OnFlip(); }, "The kitchen drawer cannot be flipped."},
        {"OnTurnOn", [&] { return drawer.OnTurnOn(); }, "The kitchen drawer cannot be turned on."},
        {"OnTurnOff", [&] { return drawer.OnTurnOff(); },
         "The kitchen drawer cannot be turned off."},
        {"OnTurn", [&] { return drawer.OnTurn(); }, "The kitchen drawer cannot be turned."},
        {"OnTurnTo", [&] { return drawer.OnTurnTo(0, 5); },
         "The kitchen drawer cannot be turned anywhere."},
        {"OnEnter", [&] { return drawer.OnEnter(); },
         "I don't know how to enter the kitchen drawer."},
        {"OnEnterOn", [&] { return drawer.OnEnterOn("1234"); },
         "I have no idea how to enter 1234 on the kitchen drawer."},
        {"OnEnterInto", [&] { return drawer.OnEnterInto("1234"); },
         "I have no idea how to enter 1234 into the kitchen drawer."},
        {"OnTakeOff", [&] { return drawer.OnTakeOff(); },
         "You cannot take off the kitchen drawer."},
        {"OnWear", [&] { return drawer.OnWear(); }, "You cannot wear the kitchen drawer."},
    };
    for (const Case& c : cases) {
        bool result = false;
        // Said captures the lines printed during the call, and each default must print exactly
        // one.
        EXPECT_EQ(Said([&] { result = c.call(); }), Texts{c.text}) << c.handler;
        // Each default returns true even though it refuses, so these refusals count as handled
        // commands.
        EXPECT_TRUE(result) << c.handler;
    }
}

TEST_F(ItemCommandsTest, LockAnswersDependOnTheLock)
{
    // A container with flags and state set by hand, so the lock answers can be compared between
    // closed-unlocked and closed-locked.
    Container& chest = Make<Container>("Chest", "chest", &Hall(), {"chest"});
    Item& pin = Make("Pin", "pin", &Hall(), {"pin"});
    // With Closable and Lockable set, the lock handlers give answers that depend on State, unlike
    // the fixed refusals the plain drawer gave.
    chest.Flags = chest.Flags | ItemFlags::Closable | ItemFlags::Lockable;
    chest.State = ItemState::Closed;
    // While closed but unlocked, OnLock asks for a tool and OnLockWith says the pin does not fit.
    // OnUnlock gives the same refusal as a plain item.
    EXPECT_EQ(Said([&] { chest.OnLock(); }),
              Texts{"Please specify with what do you intend to lock the chest."});
    EXPECT_EQ(Said([&] { chest.OnLockWith(pin); }), Texts{"The pin does not lock the chest."});
    EXPECT_EQ(Said([&] { chest.OnUnlock(); }), Texts{"It is not possible to unlock the chest."});
    // Once Locked is set the roles swap: unlocking asks for a tool and locking gets the flat
    // refusal.
    chest.State = ItemState::Closed | ItemState::Locked;
    EXPECT_EQ(Said([&] { chest.OnUnlock(); }),
              Texts{"Please specify with what do you intend to unlock the chest."});
    EXPECT_EQ(Said([&] { chest.OnUnlockWith(pin); }), Texts{"The pin does not unlock the chest."});
    EXPECT_EQ(Said([&] { chest.OnLock(); }), Texts{"The chest cannot be locked."});
}

// Handlers that pass the command on do so virtually: overriding the target changes both.
TEST_F(ItemCommandsTest, ForwardingDefaultsCallTheOverride)
{
    // Overrides only the target handlers while the test calls the other ones. Each printed note
    // therefore proves that a base handler forwarded through a virtual call.
    struct Eager : Item {
        using Item::Item;
        bool OnLookAt() override { return Note("look at"); }
        bool OnTalkWith() override { return Note("talk with"); }
        bool OnTake() override { return Note("take"); }
        bool OnPourInto(Item&) override { return Note("pour into"); }
        bool OnPourOnto(Item&) override { return Note("pour onto"); }
        bool Note(const std::string& s)
        {
            Say(s);
            return true;
        }
    };
    Eager& jug = Make<Eager>("Jug", "jug", &Hall(), {"jug"});
    // The expected order pairs OnExamine with OnLookAt, OnTalkTo with OnTalkWith, OnPickUp with
    // OnTake, OnPourIn with OnPourInto, and OnPourOn with OnPourOnto.
    EXPECT_EQ(Said([&] {
                  jug.OnExamine();
                  jug.OnTalkTo();
                  jug.OnPickUp();
                  jug.OnPourIn(jug);
                  jug.OnPourOn(jug);
              }),
              (Texts{"look at", "talk with", "take", "pour into", "pour onto"}));
}

TEST_F(ItemCommandsTest, TakingAwardsItsScoreOnce)
{
    Item& cup = Make("Cup", "cup", &Hall(), {"cup"});
    // Score for the first pickup only; with value 2 the first take prints "[score +2]".
    cup.ScoreForPickingUp = 2;
    // The first take prints the take line and then the score line, and it moves the cup from the
    // hall to the player.
    EXPECT_EQ(Said([&] { cup.OnTake(); }), (Texts{"You take the cup.", "[score +2]"}));
    EXPECT_EQ(cup.Container, &Player());
    EXPECT_FALSE(Hall().Contains(cup));
    // Taking a held item only refuses; nothing moves and no score is given.
    EXPECT_EQ(Said([&] { cup.OnTake(); }), Texts{"You already have the cup."});
    EXPECT_EQ(Said([&] { cup.OnDrop(); }), Texts{"You drop the cup"});
    EXPECT_EQ(cup.Container, &Hall());
    // After a drop, taking again prints no score line and CurrentScore stays at 2. The cup keeps
    // its PickedUp item flag.
    EXPECT_EQ(Said([&] { cup.OnTake(); }), Texts{"You take the cup."});
    EXPECT_EQ(State().CurrentScore, 2);
    EXPECT_TRUE(cup.HasItemFlag("PickedUp"));
}

TEST_F(ItemCommandsTest, TakingRespectsFixedAndTheHoldingContainer)
{
    Item& anvil = Make("Anvil", "anvil", &Hall(), {"anvil"});
    // Fixed combined with TooHeavy gives the heavy reason. The sack below has TooHeavy without
    // Fixed and is taken normally, so the reasons only apply to fixed objects.
    anvil.Flags = ItemFlags::Fixed | ItemFlags::TooHeavy;
    Item& statue = Make("Statue", "statue", &Hall(), {"statue"});
    statue.Flags = ItemFlags::Fixed;
    Item& sack = Make("Sack", "sack", &Hall(), {"sack"});
    sack.Flags = ItemFlags::TooHeavy;
    Container& cabinet = Make<Container>("Cabinet", "cabinet", &Hall(), {"cabinet"});
    // A closed transparent cabinet: the glass inside is in view but cannot be reached until the
    // cabinet is opened.
    cabinet.Flags = cabinet.Flags | ItemFlags::Closable | ItemFlags::Transparent;
    cabinet.State = ItemState::Closed;
    Item& glass = Make("Glass", "glass", &cabinet, {"glass"});

    EXPECT_EQ(Said([&] { anvil.OnTake(); }),
              Texts{"The anvil is way to heavy to be hauled around."});
    EXPECT_EQ(Said([&] { statue.OnTake(); }),
              Texts{"The statue seems to be fixed in place and you can't take it."});
    EXPECT_EQ(Said([&] { sack.OnTake(); }), Texts{"You take the sack."});
    // A refused take leaves the glass in the cabinet.
    EXPECT_EQ(Said([&] { glass.OnTake(); }), Texts{"You cannot currently reach the glass."});
    EXPECT_EQ(glass.Container, &cabinet);
    // Opening the cabinet is what makes the same take succeed next.
    EXPECT_EQ(Said([&] { cabinet.OnOpen(); }), Texts{"You open the cabinet."});
    EXPECT_EQ(Said([&] { glass.OnTake(); }), Texts{"You take the glass."});
    // A successful take also removes the glass from the cabinet's contents.
    EXPECT_FALSE(cabinet.Contains(glass));
}

// An actor for the give tests that accepts what it is told to.
class Collector : public Actor {
public:
    using Actor::Actor;
    // Accepts only the single item named in wanted; while wanted is null, every item is refused.
    bool CanAccept(Item& item) override { return &item == wanted; }
    Item* wanted = nullptr;
};

TEST_F(ItemCommandsTest, GivingGoesThroughTheActor)
{
    // Made with no container and then entered into the hall, so the actor stands in the room like
    // the player.
    Collector& maid = Make<Collector>("Maid", "maid", nullptr, {"maid"});
    maid.Enter(Hall(), RoomDirections::None);
    Item& rose = Make("Rose", "rose", &Hall(), {"rose"});
    Item& thorn = Make("Thorn", "thorn", &Player(), {"thorn"});
    Container& vase = Make<Container>("Vase", "vase", &Hall(), {"vase"});
    Item& leaf = Make("Leaf", "leaf", &vase, {"leaf"});
    Item& post = Make("Post", "post", &Hall(), {"post"});
    post.Flags = ItemFlags::Fixed;
    maid.wanted = &rose;
    // Drops any output from the setup above before the give checks.
    screen.Clear();

    // In order, the refusals cover a receiver that is not an actor, an actor as the gift, a fixed
    // item, an item not held, and an item the actor rejects.
    EXPECT_EQ(Said([&] { thorn.OnGiveTo(vase); }),
              Texts{"It is impossible to give the thorn to the vase. Try giving it to a person."});
    EXPECT_EQ(Said([&] { maid.OnGiveTo(maid); }), Texts{"You cannot give away the maid."});
    EXPECT_EQ(Said([&] { post.OnGiveTo(maid); }),
              Texts{"The post seems to be fixed in place and you can't give it to anyone."});
    // The leaf lies in the vase in the hall, not with the player, so it cannot be given.
    EXPECT_EQ(Said([&] { leaf.OnGiveTo(maid); }), Texts{"You don't have the leaf."});
    EXPECT_EQ(Said([&] { thorn.OnGiveTo(maid); }), Texts{"The maid does not want the thorn."});
    EXPECT_EQ(thorn.Container, &Player());
    // A successful give prints nothing from the base handler, and the rose moves into the maid.
    EXPECT_EQ(Said([&] { rose.OnGiveTo(maid); }), Texts{});
    EXPECT_EQ(rose.Container, &maid);
}

TEST_F(ItemCommandsTest, DroppingNeedsTheObjectInHand)
{
    Item& cup = Make("Cup", "cup", &Hall(), {"cup"});
    Actor& maid = Make<Actor>("Maid", "maid", nullptr, {"maid"});
    maid.Enter(Hall(), RoomDirections::None);
    screen.Clear();
    // The cup is in the hall, not held, so dropping it is refused.
    EXPECT_EQ(Said([&] { cup.OnDrop(); }), Texts{"You do not have the cup."});
    // An actor refuses both drop and take with messages of its own instead of the general item
    // answers.
    EXPECT_EQ(Said([&] { maid.OnDrop(); }),
              Texts{"The maid does not take kindly to dropping. I would advice against it."});
    EXPECT_EQ(
        Said([&] { maid.OnTake(); }),
        Texts{"The maid does not want to get picked up by you or anyone else for that matter."});
}

TEST_F(ItemCommandsTest, PuttingMovesIntoTheRightKindOfContainer)
{
    Container& table = Make<Container>("Table", "table", &Hall(), {"table"});
    // With OnContainer set, the table takes things onto it but refuses to take them into it.
    table.Flags = ItemFlags::OnContainer;
    Container& box = Make<Container>("Box", "box", &Hall(), {"box"});
    Item& cup = Make("Cup", "cup", &Player(), {"cup"});
    Item& nail = Make("Nail", "nail", &Hall(), {"nail"});
    nail.Flags = ItemFlags::Fixed;

    EXPECT_EQ(Said([&] { cup.OnPutOnto(table); }), Texts{"You put the cup onto the table."});
    EXPECT_EQ(cup.Container, &table);
    // Putting an object where it already is gives an "already" answer and does not move it again.
    EXPECT_EQ(Said([&] { cup.OnPutOnto(table); }), Texts{"The cup is already on the table."});
    EXPECT_EQ(Said([&] { cup.OnPutInto(table); }), Texts{"You cannot put the cup into the table."});
    EXPECT_EQ(Said([&] { cup.OnPutInto(box); }), Texts{"You put the cup into the box."});
    EXPECT_EQ(Said([&] { cup.OnPutInto(box); }), Texts{"The cup is already in the box."});
    // After the repeated put, the box holds the cup only once.
    EXPECT_EQ(*box.Contents, std::vector<Item*>{&cup});
    // A fixed object refuses with the same reason logic as take, worded for putting.
    EXPECT_EQ(Said([&] { nail.OnPutInto(box); }),
              Texts{"The nail seems to be fixed in place and you cannot put it into the box."});

    // A closed receiver still takes things, as it always has.
    box.Flags = box.Flags | ItemFlags::Closable;
    box.State = ItemState::Closed;
    EXPECT_EQ(Said([&] {
                  // The nail's flags are cleared inside the captured call, so only the put's
                  // output is compared.
                  nail.Flags = ItemFlags::None;
                  nail.OnPutInto(box);
              }),
              Texts{"You put the nail into the box."});
}

TEST_F(ItemCommandsTest, PuttingNeverLosesObjects)
{
    Container& box = Make<Container>("Box", "box", &Hall(), {"box"});
    // The bag sits inside the box, so putting the box into the bag would make the box contain
    // itself.
    Container& bag = Make<Container>("Bag", "bag", &box, {"bag"});
    Actor& maid = Make<Actor>("Maid", "maid", nullptr, {"maid"});
    maid.Enter(Hall(), RoomDirections::None);
    // Marking the maid as OnContainer checks that an actor still refuses things put onto it.
    maid.Flags = maid.Flags | ItemFlags::OnContainer;
    Item& pearl = Make("Pearl", "pearl", &maid, {"pearl"});
    Container& cabinet = Make<Container>("Cabinet", "cabinet", &Hall(), {"cabinet"});
    cabinet.Flags = cabinet.Flags | ItemFlags::Closable | ItemFlags::Transparent;
    cabinet.State = ItemState::Closed;
    Item& glass = Make("Glass", "glass", &cabinet, {"glass"});
    Item& cup = Make("Cup", "cup", &Player(), {"cup"});
    screen.Clear();

    // Every put in this block is refused, and the checks at the end show that nothing moved.
    EXPECT_EQ(Said([&] { box.OnPutInto(box); }), Texts{"You cannot put the box into the box."});
    EXPECT_EQ(Said([&] { box.OnPutInto(bag); }), Texts{"You cannot put the box into the bag."});
    EXPECT_EQ(Said([&] { Player().OnPutInto(box); }), Texts{"You cannot put the  into the box."});
    EXPECT_EQ(Said([&] { maid.OnPutInto(box); }), Texts{"You cannot put the maid into the box."});
    EXPECT_EQ(Said([&] { cup.OnPutInto(maid); }), Texts{"You cannot put the cup into the maid."});
    EXPECT_EQ(Said([&] { cup.OnPutOnto(maid); }), Texts{"You cannot put the cup onto the maid."});
    // The pearl is held by the maid, so she refuses to give it up rather than letting it be moved.
    EXPECT_EQ(Said([&] { pearl.OnPutInto(box); }), Texts{"The maid refuses to give you the pearl"});
    EXPECT_EQ(Said([&] { glass.OnPutInto(box); }), Texts{"You cannot currently reach the glass."});

    // Qualified with Item:: because inside the Container class the bare name Container refers to
    // the class itself.
    EXPECT_EQ(bag.Item::Container, &box);
    EXPECT_EQ(box.Item::Container, &Hall());
    EXPECT_EQ(Player().Item::Container, &Hall());
    EXPECT_EQ(maid.Location, &Hall());
    EXPECT_EQ(cup.Container, &Player());
    EXPECT_EQ(pearl.Container, &maid);
    EXPECT_EQ(glass.Container, &cabinet);
}

}  // namespace
}  // namespace FablewrightEngine::Testing
