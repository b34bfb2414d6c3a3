// A timed event: a trigger that fires once or a daemon that fires again and again.
#pragma once

#include <cstdint>
#include <string>

namespace FablewrightEngine {

class Item;

enum class GameEventType : int32_t {
    // Fires once after Counter turns, then is removed.
    Trigger = 0,
    // Fires every Counter turns.
    Daemon = 1,
};

struct GameEvent {
    // The name passed to the owner's OnEvent.
    std::string Name;
    // Turns until a trigger fires, or between two firings of a daemon.
    int32_t Counter = 0;
    // The turn the counting starts from: when the event was set, or a daemon's last firing.
    int32_t LastFired = 0;
    GameEventType Type = GameEventType::Trigger;
    // Receives the event; owned by the game state's registry.
    Item* Owner = nullptr;
};

}  // namespace FablewrightEngine
