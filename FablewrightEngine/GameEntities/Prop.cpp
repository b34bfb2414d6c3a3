// Scenery objects.
#include "FablewrightEngine/GameEntities/Prop.h"

#include <utility>

namespace FablewrightEngine {

Prop::Prop(std::string internalId) : Item(std::move(internalId))
{
    Flags = ItemFlags::Fixed | ItemFlags::Silent;
}

}  // namespace FablewrightEngine
