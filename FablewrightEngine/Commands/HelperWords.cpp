// Storage of the built-in helper word ids.
#include "FablewrightEngine/Commands/HelperWords.h"

namespace FablewrightEngine {

int32_t HelperWords::Left = 0;
int32_t HelperWords::Right = 0;

void HelperWords::Reset() noexcept
{
    Left = 0;
    Right = 0;
}

}  // namespace FablewrightEngine
