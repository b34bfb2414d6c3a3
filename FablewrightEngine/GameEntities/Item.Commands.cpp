// How an object answers a command: the dispatch from verb forms to handlers, and the default
// answer of every handler, among them taking, dropping, giving and putting.
#include "FablewrightEngine/GameEntities/Item.h"

#include <algorithm>
#include <array>
#include <climits>

#include "FablewrightEngine/Commands/AllPrepositions.h"
#include "FablewrightEngine/Commands/AllVerbs.h"
#include "FablewrightEngine/Commands/CommandContext.h"
#include "FablewrightEngine/GameEntities/Actor.h"
#include "FablewrightEngine/GameEntities/Container.h"
#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/Utils/Errors.h"
#include "FablewrightEngine/Utils/StringExtensions.h"

namespace FablewrightEngine {

using StringExtensions::Capitalize;

namespace {

using Prep = std::optional<int32_t>;

// True only when a preposition is present and equals id, so an absent preposition matches no id;
// rows that mean "no preposition" must test for absence themselves.
bool Is(const Prep& preposition, int32_t id) { return preposition && *preposition == id; }

// An absent, empty or whitespace-only argument counts as no text, so "enter" with a blank argument
// reaches the plain OnEnter row rather than the on/into rows.
bool HasText(const std::optional<std::string>& argument)
{
    return argument && !StringExtensions::IsNullOrWhiteSpace(*argument);
}

// The setting of "turn ... to N". The grammar lets only digits through; a number too large for
// 32 bits is passed on as the extreme value, which lies outside every dial's range.
std::optional<int32_t> ReadSetting(const std::optional<std::string>& argument)
{
    // Without an argument there is no setting, and the "turn ... to" row does not apply.
    if (!argument) return std::nullopt;
    // A number that fits 32 bits is returned as parsed.
    if (auto value = StringExtensions::TryParseInt32(*argument)) return value;
    const std::string text = StringExtensions::Trim(*argument);
    std::string_view digits = text;
    // The sign is noted before it is stripped, and "+" counts as positive. For example,
    // "-9999999999" fails to parse, its digits pass the check and it yields INT32_MIN;
    // "9999999999" yields INT32_MAX.
    const bool negative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
        digits.remove_prefix(1);
    // A lone sign, an empty text or any non-digit such as "12a" gives no setting, so the "turn ...
    // to" row is skipped.
    if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return negative ? INT32_MIN : INT32_MAX;
}

// One dispatch rule. The verb is read through its pointer at each dispatch, so the comparison uses
// the value the verb id holds when the command is handled.
struct Row {
    const int32_t* verb;
    // The condition on prepositions, indirect object and argument that must also hold for this
    // row.
    bool (*applies)(const CommandContext&);
    // Calls a virtual handler, so a subclass override answers the command.
    bool (*handle)(Item&, const CommandContext&);
};

// The handler of a row that names an indirect object. Such a row does not apply without one,
// which only a game's own grammar could produce.
bool Indirect(const CommandContext& c) { return c.IndirectObject != nullptr; }

using P = AllPrepositions;

// Read top to bottom: the first row whose verb and condition hold answers.
const std::array<Row, 60> dispatchTable{{
    {&AllVerbs::Examine, [](auto& c) { return !c.Preposition; },
     [](Item& i, auto&) { return i.OnExamine(); }},
    {&AllVerbs::Look, [](auto& c) { return Is(c.Preposition, P::At); },
     [](Item& i, auto&) { return i.OnLookAt(); }},
    {&AllVerbs::Look, [](auto& c) { return Is(c.Preposition, P::Over); },
     [](Item& i, auto&) { return i.OnLookOver(); }},
    {&AllVerbs::Look, [](auto& c) { return Is(c.Preposition, P::Under); },
     [](Item& i, auto&) { return i.OnLookUnder(); }},
    {&AllVerbs::Look, [](auto& c) { return Is(c.Preposition, P::Behind); },
     [](Item& i, auto&) { return i.OnLookBehind(); }},
    {&AllVerbs::Search, [](auto& c) { return !c.Preposition; },
     [](Item& i, auto&) { return i.OnSearch(); }},
    {&AllVerbs::Search, [](auto& c) { return Is(c.Preposition, P::Behind); },
     [](Item& i, auto&) { return i.OnSearchBehind(); }},
    {&AllVerbs::Search, [](auto& c) { return Is(c.Preposition, P::Under); },
     [](Item& i, auto&) { return i.OnSearchUnder(); }},
    {&AllVerbs::Talk, [](auto& c) { return Is(c.Preposition, P::To); },
     [](Item& i, auto&) { return i.OnTalkTo(); }},
    {&AllVerbs::Talk, [](auto& c) { return Is(c.Preposition, P::With); },
     [](Item& i, auto&) { return i.OnTalkWith(); }},
    {&AllVerbs::Open, [](auto& c) { return !c.Preposition; },
     [](Item& i, auto&) { return i.OnOpen(); }},
    {&AllVerbs::Close, [](auto& c) { return !c.Preposition; },
     [](Item& i, auto&) { return i.OnClose(); }},
    {&AllVerbs::Push, [](auto& c) { return !c.Preposition; },
     [](Item& i, auto&) { return i.OnPush(); }},
    {&AllVerbs::Pull, [](auto& c) { return !c.Preposition; },
     [](Item& i, auto&) { return i.OnPull(); }},
    {&AllVerbs::Take, [](auto& c) { return !c.Preposition && !c.IndirectPreposition; },
     [](Item& i, auto&) { return i.OnTake(); }},
    {&AllVerbs::Drop, [](auto& c) { return !c.Preposition; },
     [](Item& i, auto&) { return i.OnDrop(); }},
    {&AllVerbs::Pick, [](auto& c) { return !c.Preposition; },
     [](Item& i, auto&) { return i.OnPickUp(); }},
    {&AllVerbs::Unlock, [](auto& c) { return !c.IndirectPreposition; },
     [](Item& i, auto&) { return i.OnUnlock(); }},
    {&AllVerbs::Unlock, [](auto& c) { return Is(c.IndirectPreposition, P::With) && Indirect(c); },
     [](Item& i, auto& c) { return i.OnUnlockWith(*c.IndirectObject); }},
    {&AllVerbs::Lock, [](auto& c) { return !c.IndirectPreposition; },
     [](Item& i, auto&) { return i.OnLock(); }},
    {&AllVerbs::Lock, [](auto& c) { return Is(c.IndirectPreposition, P::With) && Indirect(c); },
     [](Item& i, auto& c) { return i.OnLockWith(*c.IndirectObject); }},
    {&AllVerbs::Use, [](auto& c) { return !c.IndirectPreposition; },
     [](Item& i, auto&) { return i.OnUse(); }},
    {&AllVerbs::Turn, [](auto& c) { return !c.Preposition && !c.IndirectPreposition; },
     [](Item& i, auto&) { return i.OnTurn(); }},
    {&AllVerbs::Turn,
     [](auto& c) { return Is(c.Preposition, P::On) || Is(c.IndirectPreposition, P::On); },
     [](Item& i, auto&) { return i.OnTurnOn(); }},
    {&AllVerbs::Turn,
     [](auto& c) { return Is(c.Preposition, P::Off) || Is(c.IndirectPreposition, P::Off); },
     [](Item& i, auto&) { return i.OnTurnOff(); }},
    {&AllVerbs::Turn,
     [](auto& c) {
         // The handler parses the argument again and dereferences the result unchecked, relying on
         // this condition having passed for the same context. "turn dial on" or "turn dial off" is
         // caught by the rows above before this one.
         return Is(c.IndirectPreposition, P::To) && ReadSetting(c.Argument).has_value();
     },
     [](Item& i, auto& c) { return i.OnTurnTo(c.VerbParameter, *ReadSetting(c.Argument)); }},
    {&AllVerbs::Use, [](auto& c) { return Is(c.IndirectPreposition, P::With) && Indirect(c); },
     [](Item& i, auto& c) { return i.OnUseWith(*c.IndirectObject); }},
    {&AllVerbs::Use, [](auto& c) { return Is(c.IndirectPreposition, P::On) && Indirect(c); },
     [](Item& i, auto& c) { return i.OnUseOn(*c.IndirectObject); }},
    {&AllVerbs::Fill, [](auto& c) { return !c.IndirectPreposition; },
     [](Item& i, auto&) { return i.OnFill(); }},
    {&AllVerbs::Fill, [](auto& c) { return Is(c.IndirectPreposition, P::With) && Indirect(c); },
     [](Item& i, auto& c) { return i.OnFillWith(*c.IndirectObject); }},
    {&AllVerbs::Fill, [](auto& c) { return Is(c.IndirectPreposition, P::From) && Indirect(c); },
     [](Item& i, auto& c) { return i.OnFillFrom(*c.IndirectObject); }},
    {&AllVerbs::Force, [](auto& c) { return !c.IndirectPreposition && !c.Preposition; },
     [](Item& i, auto&) { return i.OnForce(); }},
    {&AllVerbs::Force, [](auto& c) { return Is(c.IndirectPreposition, P::With) && Indirect(c); },
     [](Item& i, auto& c) { return i.OnForceWith(*c.IndirectObject); }},
    {&AllVerbs::Put,
     [](auto& c) {
         // On and Onto both reach OnPutOnto. A Put with no indirect object, or with any other
         // preposition, matches no row.
         return (Is(c.IndirectPreposition, P::On) || Is(c.IndirectPreposition, P::Onto)) &&
                Indirect(c);
     },
     [](Item& i, auto& c) { return i.OnPutOnto(*c.IndirectObject); }},
    {&AllVerbs::Put,
     [](auto& c) {
         // In and Into both reach OnPutInto.
         return (Is(c.IndirectPreposition, P::In) || Is(c.IndirectPreposition, P::Into)) &&
                Indirect(c);
     },
     [](Item& i, auto& c) { return i.OnPutInto(*c.IndirectObject); }},
    {&AllVerbs::Enter, [](auto& c) { return !c.Preposition && !HasText(c.Argument); },
     [](Item& i, auto&) { return i.OnEnter(); }},
    {&AllVerbs::Enter, [](auto& c) { return Is(c.Preposition, P::On) && HasText(c.Argument); },
     [](Item& i, auto& c) { return i.OnEnterOn(*c.Argument); }},
    {&AllVerbs::Enter, [](auto& c) { return Is(c.Preposition, P::Into) && HasText(c.Argument); },
     [](Item& i, auto& c) { return i.OnEnterInto(*c.Argument); }},
    {&AllVerbs::Give, [](auto& c) { return Is(c.IndirectPreposition, P::To) && Indirect(c); },
     [](Item& i, auto& c) { return i.OnGiveTo(*c.IndirectObject); }},
    {&AllVerbs::Read, [](auto& c) { return !c.IndirectPreposition; },
     [](Item& i, auto&) { return i.OnRead(); }},
    {&AllVerbs::Kick, [](auto& c) { return !c.IndirectPreposition; },
     [](Item& i, auto&) { return i.OnKick(); }},
    {&AllVerbs::Hit, [](auto& c) { return !c.IndirectPreposition; },
     [](Item& i, auto&) { return i.OnAttack(); }},
    {&AllVerbs::Hit, [](auto& c) { return Is(c.IndirectPreposition, P::With) && Indirect(c); },
     [](Item& i, auto& c) { return i.OnAttackWith(*c.IndirectObject); }},
    {&AllVerbs::Break, [](auto& c) { return !c.IndirectPreposition; },
     [](Item& i, auto&) { return i.OnBreak(); }},
    {&AllVerbs::Replace, [](auto& c) { return !c.IndirectPreposition; },
     [](Item& i, auto&) { return i.OnReplace(); }},
    {&AllVerbs::Fix, [](auto& c) { return !c.IndirectPreposition; },
     [](Item& i, auto&) { return i.OnFix(); }},
    {&AllVerbs::Fix, [](auto& c) { return Is(c.IndirectPreposition, P::With) && Indirect(c); },
     [](Item& i, auto& c) { return i.OnFixWith(*c.IndirectObject); }},
    {&AllVerbs::Pour, [](auto& c) { return Is(c.IndirectPreposition, P::Into) && Indirect(c); },
     [](Item& i, auto& c) { return i.OnPourInto(*c.IndirectObject); }},
    {&AllVerbs::Pour, [](auto& c) { return Is(c.IndirectPreposition, P::In) && Indirect(c); },
     [](Item& i, auto& c) { return i.OnPourIn(*c.IndirectObject); }},
    {&AllVerbs::Pour, [](auto& c) { return Is(c.IndirectPreposition, P::Onto) && Indirect(c); },
     [](Item& i, auto& c) { return i.OnPourOnto(*c.IndirectObject); }},
    {&AllVerbs::Pour, [](auto& c) { return Is(c.IndirectPreposition, P::On) && Indirect(c); },
     [](Item& i, auto& c) { return i.OnPourOn(*c.IndirectObject); }},
    {&AllVerbs::Clean, [](auto& c) { return !c.IndirectPreposition; },
     [](Item& i, auto&) { return i.OnClean(); }},
    {&AllVerbs::Clean, [](auto& c) { return Is(c.IndirectPreposition, P::With) && Indirect(c); },
     [](Item& i, auto& c) { return i.OnCleanWith(*c.IndirectObject); }},
    {&AllVerbs::Lubricate, [](auto& c) { return !c.IndirectPreposition; },
     [](Item& i, auto&) { return i.OnLubricate(); }},
    {&AllVerbs::Lubricate,
     [](auto& c) { return Is(c.IndirectPreposition, P::With) && Indirect(c); },
     [](Item& i, auto& c) { return i.OnLubricateWith(*c.IndirectObject); }},
    {&AllVerbs::Sit, [](auto& c) { return Is(c.Preposition, P::On) || Is(c.Preposition, P::Onto); },
     [](Item& i, auto&) { return i.OnSitOnto(); }},
    {&AllVerbs::Wear, [](auto& c) { return !c.Preposition; },
     [](Item& i, auto&) { return i.OnWear(); }},
    {&AllVerbs::Flip, [](auto& c) { return !c.Preposition; },
     [](Item& i, auto&) { return i.OnFlip(); }},
    {&AllVerbs::Take,
     [](auto& c) { return Is(c.Preposition, P::Off) || Is(c.IndirectPreposition, P::Off); },
     [](Item& i, auto&) { return i.OnTakeOff(); }},
    {&AllVerbs::Dig, [](auto& c) { return Is(c.Preposition, P::With); },
     [](Item& i, auto&) { return i.OnDigWith(); }},
}};

}  // namespace

// Scans the table in order and hands the command to the first row whose verb equals ctx.Verb and
// whose condition holds. For example, "take lamp off" fails the first Take row because a
// preposition is present, and reaches the Take/Off row near the end. "use key on door" skips Use
// and Use-with, then matches Use-on.
bool Item::HandleCommand(const CommandContext& ctx)
{
    for (const Row& row : dispatchTable) {
        // The verb is compared first, so conditions only run for rows of the command's verb. The
        // handler's result is returned as is.
        if (ctx.Verb == *row.verb && row.applies(ctx)) return row.handle(*this, ctx);
    }
    // No row fits, such as "examine" with a preposition; the caller decides what to say.
    return false;
}

namespace {

// Putting onto and into differ only in the receiver's kind and the words.
bool PutOnOrIn(Item& self, Item& indirectObject, ItemFlags kind, const std::string& preposition,
               const std::string& already)
{
    // Needed to tell an object the player carries, which its holder cannot refuse to give up, from
    // one in another container.
    PlayerActor& player = self.GameState().ThePlayer();
    // Null when the target is not a Container; such a target falls through to the final refusal.
    auto* receiver = dynamic_cast<Container*>(&indirectObject);
    // The same refusal sentence serves two branches below.
    const std::string cannot = "You cannot put " + self.TheDesc() + " " + preposition + " " +
                               indirectObject.TheDesc() + ".";
    // Lets the code refuse putting an object into something that it itself holds.
    const auto* asContainer = dynamic_cast<const Container*>(&self);
    // The fixed check comes first, so a fixed object gets its SayFixedItem reason even when the
    // target is also unsuitable, e.g. "The statue seems to be fixed in place and you cannot put it
    // into the box."
    if (self.HasFlag(ItemFlags::Fixed)) {
        self.SayFixedItem("you cannot put it " + preposition + " " + indirectObject.TheDesc() +
                          ".");
    } else if (dynamic_cast<Actor*>(&self) != nullptr ||
               dynamic_cast<Actor*>(&indirectObject) != nullptr || &indirectObject == &self ||
               (asContainer != nullptr && asContainer->Holds(indirectObject))) {
        // An actor would leave its room while still standing in it, an actor never gives back
        // what it holds, and a thing put into itself would vanish from play.
        Item::Say(cannot);
    } else if (self.Container != nullptr && self.Container != &player &&
               !self.Container->CanRemoveContent(self)) {
        self.Container->RefuseRemoveContent(self);
    } else if (receiver != nullptr && receiver->HasFlag(kind)) {
        // Already there: nothing moves, and the text reads e.g. "The cup is already on the table."
        if (self.Container == receiver) {
            Item::Say(Capitalize(self.TheDesc()) + " " + already + " " + indirectObject.TheDesc() +
                      ".");
        } else {
            receiver->AddContent(self, true);
            Item::Say("You put " + self.TheDesc() + " " + preposition + " " +
                      indirectObject.TheDesc() + ".");
        }
    } else {
        Item::Say(cannot);
    }
    // True in every branch, since refusals count as handled.
    return true;
}

}  // namespace

// Default for "read": every object refuses unless a subclass overrides this.
bool Item::OnRead()
{
    Say(Capitalize(TheDesc()) + " is not something you can read.");
    return true;
}

// Forwards through the virtual OnLookAt, so an override of OnLookAt also changes "examine" unless
// OnExamine is overridden too.
bool Item::OnExamine() { return OnLookAt(); }

bool Item::OnLookAt()
{
    // Passes byVerb as false; the base Describe ignores it and says GetDescription().
    Describe(false);
    return true;
}

bool Item::OnLookUnder()
{
    Say("You cannot look under " + TheDesc() + ".");
    return true;
}

bool Item::OnLookOver()
{
    Say("You cannot look over " + TheDesc() + ".");
    return true;
}

bool Item::OnLookBehind()
{
    Say("You cannot look behind " + TheDesc() + ".");
    return true;
}

bool Item::OnSearchUnder()
{
    Say("Searching under " + TheDesc() + " is not possible.");
    return true;
}

bool Item::OnSearchBehind()
{
    Say("Searching behind " + TheDesc() + " is not possible.");
    return true;
}

// Default "search" finds nothing; the behind/under forms have their own handlers.
bool Item::OnSearch()
{
    Say("You find nothing special about " + TheDesc() + ".");
    return true;
}

// "talk to" shares the virtual OnTalkWith, so one override covers both forms.
bool Item::OnTalkTo() { return OnTalkWith(); }

bool Item::OnTalkWith()
{
    Say(Capitalize(TheDesc()) + " does not look too talkative.");
    return true;
}

bool Item::OnOpen()
{
    Say(Capitalize(TheDesc()) + " cannot be opened.");
    return true;
}

bool Item::OnClose()
{
    Say(Capitalize(TheDesc()) + " cannot be closed.");
    return true;
}

// Push and pull give the same default answer.
bool Item::OnPush()
{
    Say(Capitalize(TheDesc()) + " won't budge.");
    return true;
}

bool Item::OnPull()
{
    Say(Capitalize(TheDesc()) + " won't budge.");
    return true;
}

// "pick up" shares OnTake virtually, so overriding OnTake changes both.
bool Item::OnPickUp() { return OnTake(); }

// The checks run in order: actors refuse, fixed objects give their reason, carried objects are
// reported as held, and a refusing container keeps its content. Only then does the player receive
// the object.
bool Item::OnTake()
{
    PlayerActor& player = GameState().ThePlayer();
    if (dynamic_cast<Actor*>(this) != nullptr) {
        Say(Capitalize(TheDesc()) +
            " does not want to get picked up by you or anyone else for that matter.");
    } else if (HasFlag(ItemFlags::Fixed)) {
        SayFixedItem("you can't take it.");
    } else if (Container == &player) {
        Say("You already have " + TheDesc() + ".");
    } else if (Container != nullptr && !Container->CanRemoveContent(*this)) {
        Container->RefuseRemoveContent(*this);
    } else {
        player.AddContent(*this, true);
        Say("You take " + TheDesc() + ".");
        // The score is given only once per item because "PickedUp" is kept among the game flags.
        // With ScoreForPickingUp 5, the first take adds 5 and sets the flag; taking again after a
        // drop adds nothing.
        if (ScoreForPickingUp > 0 && !HasItemFlag("PickedUp")) {
            SetItemFlag("PickedUp");
            GameState().AddScore(ScoreForPickingUp);
        }
    }
    return true;
}

// Only a non-actor, non-fixed object that the player has may be offered, and only to an actor.
bool Item::OnGiveTo(Item& indirectObject)
{
    PlayerActor& player = GameState().ThePlayer();
    auto* receiver = dynamic_cast<Actor*>(&indirectObject);
    if (dynamic_cast<Actor*>(this) != nullptr) {
        Say("You cannot give away " + TheDesc() + ".");
    } else if (receiver == nullptr) {
        Say("It is impossible to give " + TheDesc() + " to " + indirectObject.TheDesc() +
            ". Try giving it to a person.");
    } else if (HasFlag(ItemFlags::Fixed)) {
        SayFixedItem("you can't give it to anyone.");
    } else if (Container == nullptr || (Container != &player && Container != player.Location)) {
        Say("You don't have " + TheDesc() + ".");
    } else if (receiver->CanAccept(*this)) {
        receiver->Accept(*this);
    } else {
        receiver->Refuse(*this);
    }
    return true;
}

// Only an object the player carries can be dropped; it goes into whatever holds the player.
bool Item::OnDrop()
{
    PlayerActor& player = GameState().ThePlayer();
    if (Container == &player) {
        // Reads the Item base's Container field of the player, that is, where the player stands.
        FablewrightEngine::Container* room = player.Item::Container;
        if (room == nullptr) throw InvalidOperationError("The player stands nowhere");
        room->AddContent(*this, true);
        Say("You drop " + TheDesc());
    } else if (dynamic_cast<Actor*>(this) != nullptr) {
        Say(Capitalize(TheDesc()) +
            " does not take kindly to dropping. I would advice against it.");
    } else {
        Say("You do not have " + TheDesc() + ".");
    }
    return true;
}

bool Item::OnPutOnto(Item& indirectObject)
{
    return PutOnOrIn(*this, indirectObject, ItemFlags::OnContainer, "onto", "is already on");
}

bool Item::OnPutInto(Item& indirectObject)
{
    return PutOnOrIn(*this, indirectObject, ItemFlags::InContainer, "into", "is already in");
}

bool Item::OnLockWith(Item& withObject)
{
    // The default answers differently when the object could be locked (closable, lockable, closed,
    // not locked): the tool is wrong rather than the idea. For example, "The stick does not lock
    // the chest."
    if (HasFlag(ItemFlags::Closable) && HasFlag(ItemFlags::Lockable) &&
        HasState(ItemState::Closed) && !HasState(ItemState::Locked)) {
        Say(Capitalize(withObject.TheDesc()) + " does not lock " + TheDesc() + ".");
    } else {
        Say("That makes no sense, you cannot lock " + TheDesc() + " with " + withObject.TheDesc() +
            ".");
    }
    return true;
}

bool Item::OnUnlockWith(Item& withObject)
{
    // Mirrors OnLockWith for a closed, locked, lockable object.
    if (HasFlag(ItemFlags::Closable) && HasFlag(ItemFlags::Lockable) &&
        HasState(ItemState::Closed) && HasState(ItemState::Locked)) {
        Say(Capitalize(withObject.TheDesc()) + " does not unlock " + TheDesc() + ".");
    } else {
        Say("That makes no sense, you cannot unlock " + TheDesc() + " with " +
            withObject.TheDesc() + ".");
    }
    return true;
}

bool Item::OnLock()
{
    // A lockable, closed, unlocked object asks for a tool; everything else cannot be locked.
    if (HasFlag(ItemFlags::Closable) && HasFlag(ItemFlags::Lockable) &&
        HasState(ItemState::Closed) && !HasState(ItemState::Locked)) {
        Say("Please specify with what do you intend to lock " + TheDesc() + ".");
    } else {
        Say(Capitalize(TheDesc()) + " cannot be locked.");
    }
    return true;
}

bool Item::OnUnlock()
{
    // A closed, locked, lockable object asks for a tool; everything else cannot be unlocked.
    if (HasFlag(ItemFlags::Closable) && HasFlag(ItemFlags::Lockable) &&
        HasState(ItemState::Closed) && HasState(ItemState::Locked)) {
        Say("Please specify with what do you intend to unlock " + TheDesc() + ".");
    } else {
        Say("It is not possible to unlock " + TheDesc() + ".");
    }
    return true;
}

bool Item::OnFill()
{
    Say(Capitalize(TheDesc()) + " cannot be filled.");
    return true;
}

// The qualified call skips virtual dispatch, so this always gives the base Item text, even when a
// subclass overrides OnFill.
bool Item::OnFillWith(Item& /*indirectObject*/) { return Item::OnFill(); }

bool Item::OnFillFrom(Item& /*indirectObject*/) { return Item::OnFill(); }

bool Item::OnForce()
{
    Say(Capitalize(TheDesc()) + " does not require forcing.");
    return true;
}

// Qualified call: always the base forcing text, whatever a subclass does with OnForce.
bool Item::OnForceWith(Item& /*indirectObject*/) { return Item::OnForce(); }

bool Item::OnUseOn(Item& /*indirectObject*/)
{
    Say("That just cannot be accomplished.");
    return true;
}

bool Item::OnUseWith(Item& /*indirectObject*/)
{
    Say("I don't know how to do that.");
    return true;
}

bool Item::OnUse()
{
    Say("You will have to be more specific.");
    return true;
}

// Qualified call: attacking with something gives the base OnAttack text regardless of overrides.
bool Item::OnAttackWith(Item& /*indirectObject*/) { return Item::OnAttack(); }

bool Item::OnAttack()
{
    Say("Vandalism is not tolerated in this game.");
    return true;
}

// Kicking gives the base attack text through a qualified call.
bool Item::OnKick() { return Item::OnAttack(); }

bool Item::OnSitOnto()
{
    Say("There is no need to sit on " + TheDesc() + ".");
    return true;
}

// Qualified call: always the base lubricate text.
bool Item::OnLubricateWith(Item& /*indirectObject*/) { return Item::OnLubricate(); }

bool Item::OnLubricate()
{
    Say(Capitalize(TheDesc()) + " is not something you want to lubricate.");
    return true;
}

bool Item::OnCleanWith(Item& indirectObject)
{
    Say(Capitalize(TheDesc()) + " cannot be cleaned with " + indirectObject.TheDesc() + ".");
    return true;
}

bool Item::OnClean()
{
    Say(Capitalize(TheDesc()) + " does not require cleaning.");
    return true;
}

// Breaking gives the base attack text through a qualified call.
bool Item::OnBreak() { return Item::OnAttack(); }

bool Item::OnReplace()
{
    Say("I have no idea how to replace " + TheDesc() + ".");
    return true;
}

bool Item::OnFix()
{
    Say(Capitalize(TheDesc()) + " does not require fixing.");
    return true;
}

// Qualified call: always the base fixing text.
bool Item::OnFixWith(Item& /*indirectObject*/) { return Item::OnFix(); }

bool Item::OnPourInto(Item& /*indirectObject*/)
{
    Say(Capitalize(TheDesc()) + " cannot be poured.");
    return true;
}

// Unlike the qualified forwards above, this call is virtual, so an override of OnPourInto also
// answers "pour in".
bool Item::OnPourIn(Item& indirectObject) { return OnPourInto(indirectObject); }

bool Item::OnPourOnto(Item& /*indirectObject*/)
{
    Say(Capitalize(TheDesc()) + " cannot be poured.");
    return true;
}

// Virtual forward, so an override of OnPourOnto also answers "pour on".
bool Item::OnPourOn(Item& indirectObject) { return OnPourOnto(indirectObject); }

bool Item::OnDigWith()
{
    Say("You cannot with with " + TheDesc() + ".");
    return true;
}

bool Item::OnFlip()
{
    Say(Capitalize(TheDesc()) + " cannot be flipped.");
    return true;
}

bool Item::OnTurnOn()
{
    Say(Capitalize(TheDesc()) + " cannot be turned on.");
    return true;
}

bool Item::OnTurnOff()
{
    Say(Capitalize(TheDesc()) + " cannot be turned off.");
    return true;
}

bool Item::OnTurn()
{
    Say(Capitalize(TheDesc()) + " cannot be turned.");
    return true;
}

// The default ignores both numbers, including the extreme values ReadSetting gives for oversized
// input.
bool Item::OnTurnTo(int32_t /*direction*/, int32_t /*setting*/)
{
    Say(Capitalize(TheDesc()) + " cannot be turned anywhere.");
    return true;
}

bool Item::OnEnter()
{
    // An object with an entry direction moves the player that way, as walking would; any text
    // comes from Move.
    if (EntryDirection != RoomDirections::None) {
        GameState().ThePlayer().Move(EntryDirection);
    } else {
        Say("I don't know how to enter " + TheDesc() + ".");
    }
    return true;
}

bool Item::OnEnterOn(const std::string& whatIsEntered)
{
    // The argument text is repeated as typed.
    Say("I have no idea how to enter " + whatIsEntered + " on " + TheDesc() + ".");
    return true;
}

bool Item::OnEnterInto(const std::string& whatIsEntered)
{
    Say("I have no idea how to enter " + whatIsEntered + " into " + TheDesc() + ".");
    return true;
}

bool Item::OnTakeOff()
{
    Say("You cannot take off " + TheDesc() + ".");
    return true;
}

bool Item::OnWear()
{
    Say("You cannot wear " + TheDesc() + ".");
    return true;
}

}  // namespace FablewrightEngine
