// Dialling the combination unlocks the safe.
#include "WexleyMansion.Game/Items/SecondFloor/SafeDial.h"

#include "FablewrightEngine/GameState.h"
#include "WexleyMansion.Game/Items/SecondFloor/Safe.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

SafeDial::SafeDial()
    // The great grandmother's birth year (1914), the year the child died at two (1956), and the
    // fifth eastern crypt's birth year (1937); the crypts and the journal must agree on these.
    : Dial(ClassName,
           {{DialDirection::Left, 14}, {DialDirection::Right, 56}, {DialDirection::Left, 37}})
{
    ShortDescription = "safe dial";
    LongDescription =
        "The safe dial. It is round and you can turn it left or right to a given number. Numbers "
        "are all around\n"
        "the dial from 1 to 100. (for example: {yellow}turn dial left to 10{}";
    Flags |= ItemFlags::Fixed | ItemFlags::Silent;
    MinimumSetting = 1;
    MaximumSetting = 100;
}

void SafeDial::OnUnlockedWithCombination()
{
    Dial::OnUnlockedWithCombination();
    GameState().Find<Safe>()->UnsetState(ItemState::Locked);
}

}  // namespace WexleyMansion::Game
