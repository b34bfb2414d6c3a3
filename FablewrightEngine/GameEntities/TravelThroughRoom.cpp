// Pass-through rooms: moving whoever enters on to the room beyond.
#include "FablewrightEngine/GameEntities/TravelThroughRoom.h"

#include <utility>

#include "FablewrightEngine/GameEntities/Actor.h"
#include "FablewrightEngine/GameState.h"

namespace FablewrightEngine {

TravelThroughRoom::TravelThroughRoom(std::string internalId) : Room(std::move(internalId))
{
    Flags = ItemFlags::InContainer | ItemFlags::Silent;
    State = ItemState::None;
}

TravelThroughRoom::~TravelThroughRoom() = default;

Room* TravelThroughRoom::RoomBeyond(RoomDirections direction)
{
    const RoomExit* exit = Exits.Find(direction);
    if (exit == nullptr) return nullptr;
    return GameState().Find<Room>(exit->DestinationId);
}

void TravelThroughRoom::OnEnter(Actor& actor, RoomDirections entryDirection)
{
    if (Room* beyond = RoomBeyond(entryDirection)) {
        actor.Enter(*beyond, entryDirection);
        return;
    }
    // Nothing lies beyond in that direction (a door joined on one side only): nobody may be
    // left standing inside, so whoever came in goes back out the way they came, when that way
    // leads to an ordinary room.
    if (DirectionName(entryDirection).empty()) return;
    const RoomDirections back = GameState::InvertDirection(entryDirection);
    Room* origin = RoomBeyond(back);
    if (origin != nullptr && dynamic_cast<TravelThroughRoom*>(origin) == nullptr) {
        actor.Enter(*origin, back);
    }
}

}  // namespace FablewrightEngine
