// Keypads.
#include "FablewrightEngine/GameEntities/Keypad.h"

#include <utility>

#include "FablewrightEngine/Utils/StringExtensions.h"

namespace FablewrightEngine {

// Lockable and Locked are added to the Fixed and Silent bits that Prop already set, so a new
// keypad starts locked.
Keypad::Keypad(std::string internalId) : Prop(std::move(internalId))
{
    Flags |= ItemFlags::Lockable;
    State |= ItemState::Locked;
}

// This only prints how to enter a code and asks for more detail. It never unlocks the keypad.
bool Keypad::OnUse()
{
    const std::string the = TheDesc();
    Say("To use " + the + " You might want to try and enter a code using {yellow}enter [code] on " +
        the + "{} " + "\n\t\t\t\t\t" + "where [code] is the code to enter.");
    Say("You will have to be more specific.");
    return true;
}

// The cases are checked in this order. An unlocked keypad ignores any input, even the right code.
// A locked keypad unlocks only when the input equals Code exactly. Any other input gets the error
// beep. Every path returns true.
bool Keypad::OnEnterOn(const std::string& whatIsEntered)
{
    if (!HasState(ItemState::Locked)) {
        Say(StringExtensions::Capitalize(TheDesc()) +
            " does not react to you pushing the buttons on it.");
    } else if (whatIsEntered == Code) {
        // The hook runs first, so it still sees the keypad locked.
        OnUnlockedWithCode();
        UnsetState(ItemState::Locked);
    } else {
        Say("You enter " + whatIsEntered + " on " + TheDesc() +
            ", it makes a long beep and a red led flashes. Wrong code maybe?");
    }
    return true;
}

// "enter 1234 into keypad" goes down exactly the same path as "enter 1234 on keypad".
bool Keypad::OnEnterInto(const std::string& whatIsEntered) { return OnEnterOn(whatIsEntered); }

// This is the default success message. An override replaces it, and the Locked bit is still
// cleared afterwards.
void Keypad::OnUnlockedWithCode()
{
    Say(StringExtensions::Capitalize(TheDesc()) +
        " makes a chirping sound and a green led flashes.");
}

}  // namespace FablewrightEngine
