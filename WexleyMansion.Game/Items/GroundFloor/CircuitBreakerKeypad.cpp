// The fuse box keypad: the right code unlocks the box once and is worth a point once.
#include "WexleyMansion.Game/Items/GroundFloor/CircuitBreakerKeypad.h"

#include "FablewrightEngine/GameState.h"
#include "WexleyMansion.Game/Items/GroundFloor/CircuitBreakerBox.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

CircuitBreakerKeypad::CircuitBreakerKeypad() : Keypad(ClassName)
{
    ShortDescription = "circuit breaker box keypad";
    LongDescription =
        "A standard keypad with the numbers 0 to 9 printed on the\n"
        "buttons. Maybe you need to enter a code or something?";
    Code = BoxCode;
}

void CircuitBreakerKeypad::OnUnlockedWithCode()
{
    Keypad::OnUnlockedWithCode();
    GameState().Find<CircuitBreakerBox>()->UnsetState(ItemState::Locked);
    if (!HasItemFlag("Unlocked")) {
        SetItemFlag("Unlocked");
        GameState().AddScore(1);
    }
}

}  // namespace WexleyMansion::Game
