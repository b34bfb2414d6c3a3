// One vocabulary entry: a spelling, its kind and the id that handlers compare.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "FablewrightEngine/Commands/WordType.h"

namespace FablewrightEngine {

class Word {
public:
    // Takes the next id from the process-wide counter.
    Word();
    Word(std::string baseForm, WordType type);

    // Another spelling of a verb: shares the original's id and takes none from the counter.
    static Word AliasOf(const Word& original);

    int32_t Id() const noexcept { return id; }

    std::string WordBaseForm;
    std::optional<std::string> WordExtendedForm;
    WordType Type = WordType::Unknown;
    bool IsCopy = false;

    // Tests only: the next word created gets id 1 again, so each test sees the ids of a fresh run.
    static void ResetIdCounterForTests() noexcept;

private:
    static int32_t nextId;

    int32_t id;
};

}  // namespace FablewrightEngine
