// The sconces' shared look and the combination that opens the secret passage.
#include "WexleyMansion.Game/Items/SecondFloor/BaseCandleHolder.h"

#include <array>
#include <utility>

#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/Utils/StringExtensions.h"
#include "WexleyMansion.Game/Items/SecondFloor/EighthCandleHolder.h"
#include "WexleyMansion.Game/Items/SecondFloor/FifthCandleHolder.h"
#include "WexleyMansion.Game/Items/SecondFloor/FirstCandleHolder.h"
#include "WexleyMansion.Game/Items/SecondFloor/FourthCandleHolder.h"
#include "WexleyMansion.Game/Items/SecondFloor/NinthCandleHolder.h"
#include "WexleyMansion.Game/Items/SecondFloor/SecondCandleHolder.h"
#include "WexleyMansion.Game/Items/SecondFloor/SecretPassageProp.h"
#include "WexleyMansion.Game/Items/SecondFloor/SeventhCandleHolder.h"
#include "WexleyMansion.Game/Items/SecondFloor/SixthCandleHolder.h"
#include "WexleyMansion.Game/Items/SecondFloor/TenthCandleHolder.h"
#include "WexleyMansion.Game/Items/SecondFloor/ThirdCandleHolder.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

namespace {

// Reports whether the single sconce of class T is pulled; every sconce class must be present in
// the game state when this runs.
template <class T>
bool IsPulled(const FablewrightEngine::GameState& game)
{
    return game.Find<T>()->HasState(ItemState::Pulled);
}

}  // namespace

BaseCandleHolder::BaseCandleHolder(std::string internalId) : Pullable(std::move(internalId))
{
    // Every sconce is Fixed and Silent, and |= keeps the flags Pullable set.
    Flags |= ItemFlags::Fixed | ItemFlags::Silent;
    LongDescription =
        "A shiny brass sconce attached to the wall. It looks antique and, as far as you can tell, "
        "it is in victorian style. Its base looks as if the sconce could move in its socket "
        "(maybe try to {yellow}push{} or {yellow}pull{}\n"
        "the sconce?)";
}

std::string BaseCandleHolder::GetDescription() const
{
    // An unpulled sconce shows only the shared text; a pulled one adds a line naming itself after
    // a "\n$\n" separator.
    if (!HasState(ItemState::Pulled)) return LongDescription;
    return LongDescription + "\n$\n" + StringExtensions::Capitalize(TheDesc()) +
           " seems to be pulled out from its original place.";
}

// Pulling and pushing both re-check, since either one can make or break the combination.
void BaseCandleHolder::AfterPulled() { CheckCombination(); }

void BaseCandleHolder::AfterPushed() { CheckCombination(); }

void BaseCandleHolder::CheckCombination()
{
    auto& game = GameState();
    // The order here must match the combination below: index 0 is the first sconce and index 9 the
    // tenth.
    const std::array<bool, 10> pulled{
        IsPulled<FirstCandleHolder>(game),   IsPulled<SecondCandleHolder>(game),
        IsPulled<ThirdCandleHolder>(game),   IsPulled<FourthCandleHolder>(game),
        IsPulled<FifthCandleHolder>(game),   IsPulled<SixthCandleHolder>(game),
        IsPulled<SeventhCandleHolder>(game), IsPulled<EighthCandleHolder>(game),
        IsPulled<NinthCandleHolder>(game),   IsPulled<TenthCandleHolder>(game),
    };
    // The second, fourth, eighth and ninth, and none of the others.
    constexpr std::array<bool, 10> combination{false, true,  false, true, false,
                                               false, false, true,  true, false};
    // The flag records whether the passage is open, so a message prints only when the state
    // changes.
    const bool open = game.HasGameFlag("SecretPassageOpened");
    // Whole-array comparison: with the second, fourth and eighth pulled, index 8 is false and the
    // panel stays shut; pulling the ninth makes it right, and pulling any other one breaks it
    // again.
    const bool right = pulled == combination;

    // Open but wrong: the panel closes and the passage prop loses its Found state.
    if (open && !right) {
        Say("A wallpanel sides back in place, closing the secret passage.");
        game.UnsetGameFlag("SecretPassageOpened");
        game.Find<SecretPassageProp>()->UnsetState(ItemState::Found);
    } else if (right && !open) {
        Say("There is a loud click from within the wall, and a wallpanel on the\n"
            "western wall slides open, revealing a secret passage that leads west!");
        game.SetGameFlag("SecretPassageOpened");
        game.Find<SecretPassageProp>()->SetState(ItemState::Found);
        // A separate score flag, because SecretPassageOpened is cleared on closing; opening the
        // passage again scores nothing more.
        if (!game.HasGameFlag("SecretPassageScore")) {
            game.SetGameFlag("SecretPassageScore");
            game.AddScore(2);
        }
    }
}

}  // namespace WexleyMansion::Game
