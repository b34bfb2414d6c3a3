// The fuse box opens only once its keypad took the code; its text tells whether the cellar's
// breaker still needs replacing.
#include "WexleyMansion.Game/Items/GroundFloor/CircuitBreakerBox.h"

#include "FablewrightEngine/GameState.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

CircuitBreakerBox::CircuitBreakerBox() : Prop(ClassName)
{
    ShortDescription = "circuit breaker box";
    LongDescription =
        "A standard issue circuit breaker box, constructed of metal.\n"
        "The box has a keypad on it.";
    // Lockable and Closable give the two state bits that the keypad and the open and close
    // handlers below work on.
    Flags = ItemFlags::Fixed | ItemFlags::Lockable | ItemFlags::Closable | ItemFlags::Silent;
    // It starts both locked and closed. The keypad clears Locked, and only after that can OnOpen
    // clear Closed.
    State = ItemState::Locked | ItemState::Closed;
}

// The base description comes first, then one line chosen by state: closed, open and repaired, or
// open with the burned-out cellar breaker as a hint.
void CircuitBreakerBox::Describe(bool byVerb)
{
    Item::Describe(byVerb);
    if (HasState(ItemState::Closed)) {
        Say("It is closed.");
    } else if (GameState().HasGameFlag("CellarCircuitBreakerFixed")) {
        Say("It is open. It contains all the circuit breakers for the mansion.");
    } else {
        Say("It is open. It contains all the circuit breakers for the mansion. Looks like the "
            "circuit breaker that reads {white}cellar{} is burned out.\n"
            "It might need replacement.");
    }
}

// Locked is checked before Closed, so a locked box never opens here. For example, after the keypad
// clears Locked, the first open clears Closed and a second open only reports that it is already
// open.
bool CircuitBreakerBox::OnOpen()
{
    if (HasState(ItemState::Locked)) {
        Say("You can't, " + TheDesc() + " is locked.");
    } else if (HasState(ItemState::Closed)) {
        UnsetState(ItemState::Closed);
        Say("You open " + TheDesc() + ".");
    } else {
        Say("It is already open.");
    }
    return true;
}

// Closing sets only Closed and never sets Locked again, so once the code has been entered the box
// can be reopened freely.
bool CircuitBreakerBox::OnClose()
{
    if (HasState(ItemState::Closed)) {
        Say("It is already closed.");
    } else {
        SetState(ItemState::Closed);
        Say("You close " + TheDesc() + ".");
    }
    return true;
}

}  // namespace WexleyMansion::Game
