// Rooms indoors.
#include "FablewrightEngine/GameEntities/InsideRoom.h"

#include <utility>

namespace FablewrightEngine {

InsideRoom::InsideRoom(std::string internalId) : Room(std::move(internalId))
{
    // Assigns the whole set, replacing Room's flags; DarkRoom later replaces them again and adds
    // Dark.
    Flags = ItemFlags::InContainer | ItemFlags::Silent | ItemFlags::Inside;
}

InsideRoom::~InsideRoom() = default;

}  // namespace FablewrightEngine
