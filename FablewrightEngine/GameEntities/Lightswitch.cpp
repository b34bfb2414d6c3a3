// Light switches.
#include "FablewrightEngine/GameEntities/Lightswitch.h"

#include <utility>

#include "FablewrightEngine/GameEntities/Room.h"
#include "FablewrightEngine/GameState.h"

namespace FablewrightEngine {

// Fixed and Silent are added to whatever bits the Switch constructor set.
Lightswitch::Lightswitch(std::string internalId) : Switch(std::move(internalId))
{
    Flags |= ItemFlags::Fixed | ItemFlags::Silent;
}

void Lightswitch::AfterTurnedOn() { SetLights(true); }

void Lightswitch::AfterTurnedOff() { SetLights(false); }

// This walks up the Container links, so a switch held by a panel inside a room still finds that
// room. The walk stops at the first Room: a room nested in another returns the inner one.
Room* Lightswitch::FindMyRoom() const
{
    for (Item* holder = Container; holder != nullptr; holder = holder->Container) {
        if (auto* room = dynamic_cast<Room*>(holder)) return room;
    }
    return nullptr;
}

// The switch's own room is set first, then each connected room by id. A room named twice just gets
// the same bit set again. With no enclosing room, only the connected rooms change.
void Lightswitch::SetLights(bool on)
{
    auto apply = [on](Item& room) {
        if (on)
            room.SetState(ItemState::LightsOn);
        else
            room.UnsetState(ItemState::LightsOn);
    };
    if (Room* room = FindMyRoom()) apply(*room);
    if (!RoomsConnectedToSwitch) return;
    for (const std::string& id : *RoomsConnectedToSwitch) {
        if (Room* room = GameState().Find<Room>(id)) apply(*room);
    }
}

}  // namespace FablewrightEngine
