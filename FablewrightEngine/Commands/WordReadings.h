// The readings of a typed word (every vocabulary entry of its spelling) and queries on them.
#pragma once

#include <vector>

#include "FablewrightEngine/Commands/Word.h"
#include "FablewrightEngine/Commands/WordType.h"

namespace FablewrightEngine {

using WordReadings = std::vector<Word>;
// A tokenised line: the readings of each kept word in typed order; position 0 holds the verb.
using RecognizedWords = std::vector<WordReadings>;

bool HasReading(const WordReadings& readings, WordType type);

// True when the word can be part of an object description.
bool HasObjectReading(const WordReadings& readings);

// The one reading of this type, or nullptr. A spelling has at most one entry of each type;
// two are an authoring error of the vocabulary and raise an error.
const Word* SingleReading(const WordReadings& readings, WordType type);

}  // namespace FablewrightEngine
