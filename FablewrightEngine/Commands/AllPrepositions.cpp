// Storage of the built-in preposition ids.
#include "FablewrightEngine/Commands/AllPrepositions.h"

namespace FablewrightEngine {

// Each id stays 0 until EnglishCommandParser::Initialize stores what the dictionary's
// AddPreposition returns for its spelling.
int32_t AllPrepositions::At = 0;
int32_t AllPrepositions::Over = 0;
int32_t AllPrepositions::Under = 0;
int32_t AllPrepositions::Behind = 0;
int32_t AllPrepositions::To = 0;
int32_t AllPrepositions::With = 0;
int32_t AllPrepositions::On = 0;
int32_t AllPrepositions::Onto = 0;
int32_t AllPrepositions::Into = 0;
int32_t AllPrepositions::In = 0;
int32_t AllPrepositions::Off = 0;
int32_t AllPrepositions::From = 0;

// Covers the same twelve ids defined above, so a new preposition needs a line in both places.
void AllPrepositions::Reset() noexcept
{
    At = 0;
    Over = 0;
    Under = 0;
    Behind = 0;
    To = 0;
    With = 0;
    On = 0;
    Onto = 0;
    Into = 0;
    In = 0;
    Off = 0;
    From = 0;
}

}  // namespace FablewrightEngine
