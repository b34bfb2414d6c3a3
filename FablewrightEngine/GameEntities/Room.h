// A location of the world: a container holding the things, doors and actors present there, with
// its exits by direction, its description and the texts that announce other actors coming and
// going.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "FablewrightEngine/GameEntities/Container.h"
#include "FablewrightEngine/GameEntities/RoomDirections.h"

namespace FablewrightEngine {

class Actor;

// Marks on an exit; they share their bit values with the item flags of the same names.
enum class ExitFlags : uint32_t {
    None = 0,
    // Left out of the player's exits list, and never chosen by a wandering actor.
    Secret = 0x100000,
    // Left out of the player's exits list.
    Silent = 0x200000,
};

constexpr ExitFlags operator|(ExitFlags a, ExitFlags b) noexcept
{
    return static_cast<ExitFlags>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr ExitFlags operator&(ExitFlags a, ExitFlags b) noexcept
{
    return static_cast<ExitFlags>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr ExitFlags operator~(ExitFlags a) noexcept
{
    return static_cast<ExitFlags>(~static_cast<uint32_t>(a));
}
constexpr ExitFlags& operator|=(ExitFlags& a, ExitFlags b) noexcept { return a = a | b; }
constexpr ExitFlags& operator&=(ExitFlags& a, ExitFlags b) noexcept { return a = a & b; }

// Whether any bit is set.
constexpr bool Any(ExitFlags flags) noexcept { return flags != ExitFlags::None; }

class Room : public Container {
public:
    FW_CLASS(Room)

    // One exit: where it leads (a room, door or other pass-through room, by internal id) and
    // its marks.
    struct RoomExit {
        explicit RoomExit(std::string destinationId);
        RoomExit(std::string destinationId, ExitFlags flags);

        std::string DestinationId;
        ExitFlags Flags = ExitFlags::None;

        bool IsSecret() const;
        bool IsSilent() const;
    };

    // At most one exit per direction, kept in the order the exits were added: every search for
    // the first matching exit, the exits list and a wanderer's choice follow that order.
    class ExitTable {
    public:
        using value_type = std::pair<RoomDirections, RoomExit>;
        using const_iterator = std::vector<value_type>::const_iterator;

        // The exit in that direction, or nullptr.
        const RoomExit* Find(RoomDirections direction) const;
        RoomExit* Find(RoomDirections direction);
        bool Contains(RoomDirections direction) const;
        // Adds an exit in a direction that has none yet; InvalidOperationError when it has one.
        void Add(RoomDirections direction, RoomExit exit);
        // Replaces the exit in that direction where it stands, or adds it at the end.
        void Set(RoomDirections direction, RoomExit exit);

        std::size_t Size() const { return entries.size(); }
        bool Empty() const { return entries.empty(); }
        const_iterator begin() const { return entries.begin(); }
        const_iterator end() const { return entries.end(); }

    private:
        std::vector<value_type> entries;
    };

    // Flags InContainer and Silent; a game room passes its own class name.
    explicit Room(std::string internalId);
    ~Room() override;

    // Declared by the room's class when it is built; never saved.
    ExitTable Exits;

    void Describe(bool byVerb) override;

    // The item handler of the enter command stays reachable beside the room hook below.
    using Container::OnEnter;

    virtual bool CanEnter();
    // True when the room has an exit in that direction.
    virtual bool CanLeave(RoomDirections exitDirection);
    virtual void SayCannotLeaveReason(RoomDirections direction);
    // Called only by the actor's own Enter and Leave, which keep the actor's location.
    virtual void Enter(Actor& actor, RoomDirections entryDirection);
    virtual void Leave(Actor& actor, RoomDirections exitDirection);
    // Announce an actor other than the player arriving in or leaving the player's location.
    virtual void OnEnter(Actor& actor, RoomDirections entryDirection);
    virtual void OnLeave(Actor& actor, RoomDirections exitDirection);
    // The body of the description; by default the long description.
    virtual void DescribeRoom();

    // The "You see a ..." line of the things lying here.
    void DescribeItems();
    // One line per container here whose contents can be seen.
    void DescribeContainers();
    // The line naming the actors here other than the player.
    void DescribeActors();
    // The direction of the first exit that leads to the room; None when none does.
    RoomDirections GetDirectionFor(const Room& room) const;

protected:
    // Whether an actor's coming or going is shown: only in the player's location, and never
    // the player's own moves.
    bool IsWatchedMove(const Actor& actor) const;
};

}  // namespace FablewrightEngine
