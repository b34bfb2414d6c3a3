// Combination dials.
#include "FablewrightEngine/GameEntities/Dial.h"

#include <fmt/format.h>

#include <cstddef>
#include <utility>

#include "FablewrightEngine/Commands/HelperWords.h"
#include "FablewrightEngine/Utils/Errors.h"
#include "FablewrightEngine/Utils/StringExtensions.h"

namespace FablewrightEngine {

CombinationElement::CombinationElement(DialDirection direction, int32_t number)
    : Direction(direction), Number(number)
{
}

Dial::Dial(std::string internalId, std::vector<CombinationElement> combination)
    : Prop(std::move(internalId)), Combination(std::move(combination))
{
    // The check runs once, at construction; OnTurnTo guards a combination that is emptied later.
    if (Combination.empty())
        throw InvalidOperationError("The dial " + InternalId + " has no combination.");
}

bool Dial::OnTurn()
{
    const std::string the = TheDesc();
    Say("To use " + the + " you will need to turn if left or right to a certain number. " +
        "For example, say {yellow}turn " + the + " left to 10{} in order to operate it.");
    return true;
}

bool Dial::OnTurnTo(int32_t direction, int32_t setting)
{
    // Turn stays None only on the path that hands the command back to Item.
    DialDirection turn = DialDirection::None;
    // A direction id of 0 means none was given; it must not match a helper word that was
    // never registered.
    if (direction != 0 && direction == HelperWords::Left)
        turn = DialDirection::Left;
    else if (direction != 0 && direction == HelperWords::Right)
        turn = DialDirection::Right;
    else
        return Item::OnTurnTo(direction, setting);

    // Out-of-range numbers are refused before matching, so they neither advance nor reset the
    // progress. Example with the defaults 1 to 100: turning to 0 or 101 leaves NextCombination
    // unchanged.
    if (setting < MinimumSetting) {
        Say(fmt::format("{0} cannot be set to lower than {1}.",
                        StringExtensions::Capitalize(TheDesc()), MinimumSetting));
        return true;
    }
    if (setting > MaximumSetting) {
        Say(fmt::format("{0} cannot be set to higher than {1}.",
                        StringExtensions::Capitalize(TheDesc()), MaximumSetting));
        return true;
    }
    // The turn is described before matching, so a step that completes the combination is followed
    // by its click.
    Say(fmt::format("You turn {0} {1} to {2}.", TheDesc(),
                    turn == DialDirection::Left ? "left" : "right", setting));

    // Once every step has been matched, or if the game changed the combination meanwhile,
    // matching starts over from the first step.
    if (NextCombination < 0 || static_cast<std::size_t>(NextCombination) >= Combination.size())
        NextCombination = 0;
    if (Combination.empty()) return true;

    const CombinationElement& expected = Combination[static_cast<std::size_t>(NextCombination)];
    // A wrong turn resets to 0 and is not tried again as the first step. Example with steps Left
    // 10, Right 20: left 10, left 10, right 20 never clicks.
    if (expected.Direction == turn && expected.Number == setting) {
        ++NextCombination;
        // After the last step, NextCombination equals the size; the next turn starts matching from
        // step one again.
        if (static_cast<std::size_t>(NextCombination) == Combination.size())
            OnUnlockedWithCombination();
    } else {
        NextCombination = 0;
    }
    return true;
}

void Dial::OnUnlockedWithCombination()
{
    // The default only announces the click; subclasses override it to react to the opened dial.
    Say(StringExtensions::Capitalize(TheDesc()) + " makes a loud click.");
}

}  // namespace FablewrightEngine
