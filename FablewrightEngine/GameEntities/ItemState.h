// The changeable state of a world object: bits that change in play and are saved.
#pragma once

#include <cstdint>

namespace FablewrightEngine {

// Locked and Closed have the same bit values as Lockable and Closable in ItemFlags. The four Is*
// bits match the four container-position flags there. A state value and a kind value with the same
// meaning therefore share one bit.
enum class ItemState : uint32_t {
    None = 0,
    Locked = 0x2,
    Closed = 0x4,
    LightsOn = 0x100,
    TurnedOn = 0x1000,
    Pulled = 0x2000,
    IsOn = 0x1000000,
    IsIn = 0x2000000,
    IsUnder = 0x4000000,
    IsBehind = 0x8000000,
    Visited = 0x10000000,
    Found = 0x20000000,
};

// These are the same bitwise operators as for ItemFlags, done on 32 bits. For example, ~None gives
// 0xFFFFFFFF, which no enumerator names.
constexpr ItemState operator|(ItemState a, ItemState b) noexcept
{
    return static_cast<ItemState>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr ItemState operator&(ItemState a, ItemState b) noexcept
{
    return static_cast<ItemState>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr ItemState operator^(ItemState a, ItemState b) noexcept
{
    return static_cast<ItemState>(static_cast<uint32_t>(a) ^ static_cast<uint32_t>(b));
}
constexpr ItemState operator~(ItemState a) noexcept
{
    return static_cast<ItemState>(~static_cast<uint32_t>(a));
}
// Each compound form writes the result back into its left operand and returns it.
constexpr ItemState& operator|=(ItemState& a, ItemState b) noexcept { return a = a | b; }
constexpr ItemState& operator&=(ItemState& a, ItemState b) noexcept { return a = a & b; }
constexpr ItemState& operator^=(ItemState& a, ItemState b) noexcept { return a = a ^ b; }

// Whether any bit is set.
constexpr bool Any(ItemState state) noexcept { return state != ItemState::None; }

}  // namespace FablewrightEngine
