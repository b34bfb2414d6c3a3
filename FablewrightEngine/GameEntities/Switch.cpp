// Switches.
#include "FablewrightEngine/GameEntities/Switch.h"

#include <utility>

#include "FablewrightEngine/Utils/StringExtensions.h"

namespace FablewrightEngine {

Switch::Switch(std::string internalId) : Item(std::move(internalId))
{
    // Ors Fixed and Silent into the flags Item's constructor set, so any flags the base already
    // gave are kept rather than replaced.
    Flags |= ItemFlags::Fixed | ItemFlags::Silent;
}

bool Switch::OnPush()
{
    // Pushing and pulling never change the switch's state; the message only points the player at
    // turning it on or off.
    Say(StringExtensions::Capitalize(TheDesc()) + " cannot be pushed. Try turning it on or off.");
    return true;
}

bool Switch::OnPull()
{
    Say(StringExtensions::Capitalize(TheDesc()) + " cannot be pulled. Try turning it on or off.");
    return true;
}

bool Switch::OnUse()
{
    const std::string the = TheDesc();
    Say("To use " + the + " you will need to either {yellow}turn " + the +
        " on{} or {yellow}off{}");
    return true;
}

// Toggles by delegating, so a flip says the same text and runs the same hook as an explicit turn;
// for example, on a switch that is on, it says "You turn … off." and calls AfterTurnedOff.
bool Switch::OnFlip() { return HasState(ItemState::TurnedOn) ? OnTurnOff() : OnTurnOn(); }

bool Switch::OnTurnOn()
{
    // Turning on a switch that is already on only says so and skips the hook, so AfterTurnedOn
    // runs only on a real change from off to on.
    if (HasState(ItemState::TurnedOn)) {
        Say(StringExtensions::Capitalize(TheDesc()) + " is already on!");
        return true;
    }
    SetState(ItemState::TurnedOn);
    Say("You turn " + TheDesc() + " on.");
    // Called after the state is set and the message said, so an override already sees the switch
    // as on and its own text follows the turning message.
    AfterTurnedOn();
    return true;
}

bool Switch::OnTurnOff()
{
    // Same guard for off: AfterTurnedOff runs only on a real change from on to off.
    if (!HasState(ItemState::TurnedOn)) {
        Say(StringExtensions::Capitalize(TheDesc()) + " is already off!");
        return true;
    }
    UnsetState(ItemState::TurnedOn);
    Say("You turn " + TheDesc() + " off.");
    AfterTurnedOff();
    return true;
}

bool Switch::OnTurn()
{
    Say("Try turning " + TheDesc() + " on or off.");
    return true;
}

void Switch::AfterTurnedOn() {}

void Switch::AfterTurnedOff() {}

}  // namespace FablewrightEngine
