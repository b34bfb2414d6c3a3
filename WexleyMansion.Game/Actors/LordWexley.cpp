// Lord Wexley's texts and the points for finding him alive.
#include "WexleyMansion.Game/Actors/LordWexley.h"

#include <string>

namespace WexleyMansion::Game {

LordWexley::LordWexley() : Actor(ClassName)
{
    ShortDescription = "Lord Wexley";
    LongDescription =
        "A man in his forties in a dark suit, with long dark hair and green eyes. His face is "
        "elongated and pale, and he looks very tired.";
    ScoreForTalking = 10;
}

std::string LordWexley::TheDesc() const { return GetShortDescription(); }

}  // namespace WexleyMansion::Game
