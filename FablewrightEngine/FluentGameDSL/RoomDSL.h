// The authoring operations of rooms: their exits, declared by the destination's class, and the
// actors placed in them.
#pragma once

#include <concepts>
#include <string>

#include "FablewrightEngine/FluentGameDSL/DSL.h"
#include "FablewrightEngine/GameEntities/Actor.h"
#include "FablewrightEngine/GameEntities/ClassId.h"
#include "FablewrightEngine/GameEntities/Room.h"
#include "FablewrightEngine/GameEntities/RoomDirections.h"

namespace FablewrightEngine {

// A room or door class that an exit can lead to: the exit holds the class's own name, which is
// the internal id of its object.
template <class T>
concept ExitDestination = DeclaresClassId<T> && std::derived_from<T, Room>;

class RoomDSL {
public:
    RoomDSL() = delete;

    // The actor enters the room from the given direction.
    template <class TRoom>
    requires std::derived_from<TRoom, Room>
    static TRoom* AddActor(TRoom* room, Actor* actor, RoomDirections entryDirection)
    {
        DSL::Given(actor, "AddActor")->Enter(*DSL::Given(room, "AddActor"), entryDirection);
        return room;
    }

    // One exit each; a second exit in a direction raises InvalidOperationError. The destination
    // need not exist yet.
    template <ExitDestination T>
    static void NorthTo(Room::ExitTable& exits, ExitFlags flags = ExitFlags::None)
    {
        AddExit<T>(exits, RoomDirections::North, flags);
    }
    template <ExitDestination T>
    static void NorthEastTo(Room::ExitTable& exits, ExitFlags flags = ExitFlags::None)
    {
        AddExit<T>(exits, RoomDirections::NorthEast, flags);
    }
    template <ExitDestination T>
    static void EastTo(Room::ExitTable& exits, ExitFlags flags = ExitFlags::None)
    {
        AddExit<T>(exits, RoomDirections::East, flags);
    }
    template <ExitDestination T>
    static void SouthEastTo(Room::ExitTable& exits, ExitFlags flags = ExitFlags::None)
    {
        AddExit<T>(exits, RoomDirections::SouthEast, flags);
    }
    template <ExitDestination T>
    static void SouthTo(Room::ExitTable& exits, ExitFlags flags = ExitFlags::None)
    {
        AddExit<T>(exits, RoomDirections::South, flags);
    }
    template <ExitDestination T>
    static void SouthWestTo(Room::ExitTable& exits, ExitFlags flags = ExitFlags::None)
    {
        AddExit<T>(exits, RoomDirections::SouthWest, flags);
    }
    template <ExitDestination T>
    static void WestTo(Room::ExitTable& exits, ExitFlags flags = ExitFlags::None)
    {
        AddExit<T>(exits, RoomDirections::West, flags);
    }
    template <ExitDestination T>
    static void NorthWestTo(Room::ExitTable& exits, ExitFlags flags = ExitFlags::None)
    {
        AddExit<T>(exits, RoomDirections::NorthWest, flags);
    }
    template <ExitDestination T>
    static void InTo(Room::ExitTable& exits, ExitFlags flags = ExitFlags::None)
    {
        AddExit<T>(exits, RoomDirections::In, flags);
    }
    template <ExitDestination T>
    static void OutTo(Room::ExitTable& exits, ExitFlags flags = ExitFlags::None)
    {
        AddExit<T>(exits, RoomDirections::Out, flags);
    }
    template <ExitDestination T>
    static void UpTo(Room::ExitTable& exits, ExitFlags flags = ExitFlags::None)
    {
        AddExit<T>(exits, RoomDirections::Up, flags);
    }
    template <ExitDestination T>
    static void DownTo(Room::ExitTable& exits, ExitFlags flags = ExitFlags::None)
    {
        AddExit<T>(exits, RoomDirections::Down, flags);
    }

private:
    template <ExitDestination T>
    static void AddExit(Room::ExitTable& exits, RoomDirections direction, ExitFlags flags)
    {
        exits.Add(direction, Room::RoomExit(std::string(T::ClassName), flags));
    }
};

}  // namespace FablewrightEngine
