// Readable scenery.
#include "FablewrightEngine/GameEntities/ReadableProp.h"

#include <utility>

namespace FablewrightEngine {

ReadableProp::ReadableProp(std::string internalId) : Prop(std::move(internalId)) {}

bool ReadableProp::OnRead()
{
    Say(ReadDescription);
    return true;
}

}  // namespace FablewrightEngine
