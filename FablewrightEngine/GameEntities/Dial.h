// A combination dial: turned left or right to numbers, it opens once the steps of its
// combination have been turned in order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "FablewrightEngine/GameEntities/Prop.h"

namespace FablewrightEngine {

enum class DialDirection : int32_t {
    None = 0,
    Left = 1,
    Right = 2,
};

// One step of a combination: a turn in a direction to a number.
struct CombinationElement {
    CombinationElement(DialDirection direction, int32_t number);

    DialDirection Direction;
    int32_t Number;
};

class Dial : public Prop {
public:
    FW_CLASS(Dial)

    // A dial needs at least one step; an empty combination raises InvalidOperationError, so
    // the mistake shows when the world is built and not at some turn in play.
    Dial(std::string internalId, std::vector<CombinationElement> combination);

    // The steps that open the dial, in order.
    std::vector<CombinationElement> Combination;
    // The index of the step expected next. Kept only in memory: after a restore the dial
    // expects the first step again.
    int32_t NextCombination = 0;
    // The range of numbers the dial can be turned to, both ends included.
    int32_t MinimumSetting = 1;
    int32_t MaximumSetting = 100;

    bool OnTurn() override;
    // direction: the word id of left or right; anything else is no direction for a dial.
    bool OnTurnTo(int32_t direction, int32_t setting) override;

    // Called once each time the last step has been matched.
    virtual void OnUnlockedWithCombination();
};

}  // namespace FablewrightEngine
