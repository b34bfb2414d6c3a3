// The static kind of a world object: bits fixed when the object is built and never saved.
#pragma once

#include <cstdint>

namespace FablewrightEngine {

// Each named value is a single bit, so kinds combine with | and are tested with & and Any. The
// four container-position bits have the same values as IsOn, IsIn, IsUnder and IsBehind in
// ItemState. Secret and Silent have the same values as the exit flags of the same names.
enum class ItemFlags : uint64_t {
    None = 0,
    Fixed = 0x1,
    Lockable = 0x2,
    Closable = 0x4,
    OutOfReach = 0x8,
    Transparent = 0x10,
    TooHeavy = 0x20,
    TooLarge = 0x40,
    Useless = 0x80,
    Dark = 0x100,
    Inside = 0x200,
    Outside = 0x400,
    HasWindow = 0x800,
    VisibleInDarkness = 0x1000,
    AnnounceOpenClosed = 0x2000,
    Wearable = 0x10000,
    WouldMakeMess = 0x20000,
    Secret = 0x100000,
    Silent = 0x200000,
    SilentContainer = 0x400000,
    OnContainer = 0x1000000,
    InContainer = 0x2000000,
    UnderContainer = 0x4000000,
    BehindContainer = 0x8000000,
};

// These operators cast through uint64_t because an enum class has no bitwise operators of its own.
// A result may hold bits that no enumerator names; for example, ~None sets all 64 bits.
constexpr ItemFlags operator|(ItemFlags a, ItemFlags b) noexcept
{
    return static_cast<ItemFlags>(static_cast<uint64_t>(a) | static_cast<uint64_t>(b));
}
constexpr ItemFlags operator&(ItemFlags a, ItemFlags b) noexcept
{
    return static_cast<ItemFlags>(static_cast<uint64_t>(a) & static_cast<uint64_t>(b));
}
constexpr ItemFlags operator^(ItemFlags a, ItemFlags b) noexcept
{
    return static_cast<ItemFlags>(static_cast<uint64_t>(a) ^ static_cast<uint64_t>(b));
}
constexpr ItemFlags operator~(ItemFlags a) noexcept
{
    return static_cast<ItemFlags>(~static_cast<uint64_t>(a));
}
// Each compound form stores the combined value back into its left operand and returns that
// reference, so calls can be chained.
constexpr ItemFlags& operator|=(ItemFlags& a, ItemFlags b) noexcept { return a = a | b; }
constexpr ItemFlags& operator&=(ItemFlags& a, ItemFlags b) noexcept { return a = a & b; }
constexpr ItemFlags& operator^=(ItemFlags& a, ItemFlags b) noexcept { return a = a ^ b; }

// Whether any bit is set.
constexpr bool Any(ItemFlags flags) noexcept { return flags != ItemFlags::None; }

}  // namespace FablewrightEngine
