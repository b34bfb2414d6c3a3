// Narrows several candidates for the direct object of a command by its verb.
#pragma once

namespace FablewrightEngine {

class VerbFilters {
public:
    VerbFilters() = default;
};

}  // namespace FablewrightEngine
