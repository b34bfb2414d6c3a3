// An actor that moves on its own, every few turns and at random, among a set of rooms.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "FablewrightEngine/GameEntities/Actor.h"

namespace FablewrightEngine {

class WanderingActor : public Actor {
public:
    FW_CLASS(WanderingActor)

    explicit WanderingActor(std::string internalId);
    ~WanderingActor() override;

    // Internal ids of the rooms the actor may wander into; the game fills it.
    std::vector<std::string> AllowedLocations;
    // Settings a game gives its wanderers; the engine itself does not read them.
    int32_t MinTurnsInOnePlace = 2;
    int32_t MaxTurnsInOnePlace = 5;

    // Registers the "Wandering" daemon, every 3 turns, with this actor as its owner.
    void StartWandering();
    // One step through a random exit that is not secret and leads to an allowed room; nothing
    // when there is none or the actor is not in a room.
    void WanderNow();

    // "Wandering": a step with a 60 per cent chance.
    void OnEvent(const std::string& name) override;
};

}  // namespace FablewrightEngine
