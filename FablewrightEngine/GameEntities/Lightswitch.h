// A light switch: turning it on lights the room it is in and the rooms connected to it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "FablewrightEngine/GameEntities/Switch.h"

namespace FablewrightEngine {

class Room;

class Lightswitch : public Switch {
public:
    FW_CLASS(Lightswitch)

    explicit Lightswitch(std::string internalId);

    // Internal ids of further rooms lit together with the switch's own; every id must name a
    // room, or turning the switch raises the registry's error.
    std::optional<std::vector<std::string>> RoomsConnectedToSwitch;

    void AfterTurnedOn() override;
    void AfterTurnedOff() override;

    // The first room up the chain of containers that hold the switch, or nullptr.
    Room* FindMyRoom() const;

private:
    void SetLights(bool on);
};

}  // namespace FablewrightEngine
