// A room nobody stays in: whoever enters it is passed straight on, in the same direction, to the
// room beyond. Doors and secret passages are such rooms.
#pragma once

#include <string>

#include "FablewrightEngine/GameEntities/Room.h"

namespace FablewrightEngine {

class TravelThroughRoom : public Room {
public:
    FW_CLASS(TravelThroughRoom)

    // Flags InContainer and Silent. Its exits normally come from the linking of doors once the
    // world is built.
    explicit TravelThroughRoom(std::string internalId);
    ~TravelThroughRoom() override;

    // Passes the actor on through the exit in the direction it came in by; the room itself is
    // never described or announced.
    void OnEnter(Actor& actor, RoomDirections entryDirection) override;
    using Room::OnEnter;

private:
    // The room behind this one's exit in that direction, or nullptr.
    Room* RoomBeyond(RoomDirections direction);
};

}  // namespace FablewrightEngine
