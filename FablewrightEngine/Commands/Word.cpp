// The process-wide word id counter and the creation of words and verb aliases.
#include "FablewrightEngine/Commands/Word.h"

#include <utility>

namespace FablewrightEngine {

int32_t Word::nextId = 1;

Word::Word() : id(nextId++) {}

Word::Word(std::string baseForm, WordType type) : Word()
{
    WordBaseForm = std::move(baseForm);
    Type = type;
}

Word Word::AliasOf(const Word& original)
{
    Word alias = original;
    alias.IsCopy = true;
    return alias;
}

void Word::ResetIdCounterForTests() noexcept { nextId = 1; }

}  // namespace FablewrightEngine
