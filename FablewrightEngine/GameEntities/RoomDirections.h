// The directions in which a room can have exits, and the words that name them.
#pragma once

#include <cstdint>
#include <string_view>

namespace FablewrightEngine {

enum class RoomDirections : int32_t {
    None = 0,
    North = 1,
    NorthEast = 2,
    East = 3,
    SouthEast = 4,
    South = 5,
    SouthWest = 6,
    West = 7,
    NorthWest = 8,
    In = 9,
    Out = 10,
    Up = 11,
    Down = 12,
};

// The lower-case word shown for a direction in exit lists and in arrival and departure texts;
// empty for None and for values outside the enumeration.
constexpr std::string_view DirectionName(RoomDirections direction) noexcept
{
    switch (direction) {
        case RoomDirections::North:
            return "north";
        case RoomDirections::NorthEast:
            return "northeast";
        case RoomDirections::East:
            return "east";
        case RoomDirections::SouthEast:
            return "southeast";
        case RoomDirections::South:
            return "south";
        case RoomDirections::SouthWest:
            return "southwest";
        case RoomDirections::West:
            return "west";
        case RoomDirections::NorthWest:
            return "northwest";
        case RoomDirections::In:
            return "in";
        case RoomDirections::Out:
            return "out";
        case RoomDirections::Up:
            return "up";
        case RoomDirections::Down:
            return "down";
        case RoomDirections::None:
            break;
    }
    return {};
}

}  // namespace FablewrightEngine
