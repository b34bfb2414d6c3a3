// Queries on the readings of a typed word.
#include "FablewrightEngine/Commands/WordReadings.h"

#include <algorithm>
#include <string>

#include "FablewrightEngine/Utils/Errors.h"

namespace FablewrightEngine {

// False for a word with no readings.
bool HasReading(const WordReadings& readings, WordType type)
{
    return std::any_of(readings.begin(), readings.end(),
                       [type](const Word& reading) { return reading.Type == type; });
}

// Only nouns and adjectives count; a word read only as a verb or a preposition gives false.
bool HasObjectReading(const WordReadings& readings)
{
    return HasReading(readings, WordType::Noun) || HasReading(readings, WordType::Adjective);
}

// The loop goes on after a match so that a second reading of the type is still caught. The
// returned pointer points into readings and is valid only while that vector lives unchanged.
const Word* SingleReading(const WordReadings& readings, WordType type)
{
    const Word* found = nullptr;
    for (const Word& reading : readings) {
        if (reading.Type != type) {
            continue;
        }
        if (found != nullptr) {
            throw InvalidOperationError("The word \"" + reading.WordBaseForm +
                                        "\" has more than one reading of type " +
                                        std::to_string(static_cast<int32_t>(type)) + ".");
        }
        found = &reading;
    }
    return found;
}

}  // namespace FablewrightEngine
