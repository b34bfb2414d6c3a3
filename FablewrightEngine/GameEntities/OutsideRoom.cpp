// Rooms in the open.
#include "FablewrightEngine/GameEntities/OutsideRoom.h"

#include <utility>

namespace FablewrightEngine {

// Flags are assigned after the Room constructor has run.
OutsideRoom::OutsideRoom(std::string internalId) : Room(std::move(internalId))
{
    // This plain assignment replaces the flags Room set rather than adding to them.
    Flags = ItemFlags::InContainer | ItemFlags::Silent | ItemFlags::Outside;
}

OutsideRoom::~OutsideRoom() = default;

}  // namespace FablewrightEngine
