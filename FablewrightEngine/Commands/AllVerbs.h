// The ids of the built-in verbs, filled when the parser is initialised.
#pragma once

#include <cstdint>

namespace FablewrightEngine {

struct AllVerbs {
    static int32_t Quit;
    static int32_t Look;
    static int32_t North;
    static int32_t Northeast;
    static int32_t East;
    static int32_t Southeast;
    static int32_t South;
    static int32_t Southwest;
    static int32_t West;
    static int32_t Northwest;
    static int32_t Up;
    static int32_t Down;
    static int32_t Pull;
    static int32_t Examine;
    static int32_t Push;
    static int32_t Open;
    static int32_t Close;
    static int32_t Talk;
    static int32_t About;
    static int32_t Score;
    static int32_t Take;
    static int32_t Pick;
    static int32_t Inventory;
    static int32_t Again;
    static int32_t Wait;
    static int32_t Restart;
    static int32_t Save;
    static int32_t Load;
    static int32_t Drop;
    static int32_t Help;
    static int32_t Unlock;
    static int32_t Lock;
    static int32_t Use;
    static int32_t Put;
    static int32_t Turn;
    static int32_t Enter;
    static int32_t Give;
    static int32_t Read;
    static int32_t Out;
    static int32_t In;
    static int32_t Wear;
    static int32_t Dig;
    // Reserved: no word is registered for it, so it stays 0.
    static constexpr int32_t DebugGive = 0;
    static int32_t Force;
    static int32_t Fill;
    static int32_t Kick;
    static int32_t Hit;
    static int32_t Search;
    static int32_t Clean;
    static int32_t Break;
    static int32_t Sit;
    static int32_t Replace;
    static int32_t Fix;
    static int32_t Pour;
    static int32_t Lubricate;
    static int32_t Flip;
    static int32_t Exits;
    static int32_t Go;
    // Reserved: no word is registered for it, so it stays 0.
    static constexpr int32_t DebugWhere = 0;

    // Every id back to 0, as before the parser is initialised.
    static void Reset() noexcept;
};

}  // namespace FablewrightEngine
