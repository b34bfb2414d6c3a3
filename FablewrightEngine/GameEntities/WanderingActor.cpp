// How a wandering actor picks its next room.
#include "FablewrightEngine/GameEntities/WanderingActor.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "FablewrightEngine/GameEntities/Room.h"
#include "FablewrightEngine/GameState.h"

namespace FablewrightEngine {

namespace {

const std::string WanderingEvent = "Wandering";
constexpr int32_t WanderingPeriod = 3;
constexpr int32_t WanderingChancePercent = 60;

}  // namespace

WanderingActor::WanderingActor(std::string internalId) : Actor(std::move(internalId)) {}

WanderingActor::~WanderingActor() = default;

void WanderingActor::StartWandering() { SetDaemon(WanderingEvent, WanderingPeriod); }

void WanderingActor::WanderNow()
{
    // Location may be null or some holder other than a room; only a room has exits to choose from,
    // so anything else leaves the actor still.
    auto* room = dynamic_cast<Room*>(Location);
    if (room == nullptr) return;

    std::vector<RoomDirections> choices;
    for (const auto& [direction, exit] : room->Exits) {
        if (exit.IsSecret()) continue;
        // The destination must be listed by internal id in AllowedLocations, so an empty list
        // keeps the actor in place.
        if (std::ranges::find(AllowedLocations, exit.DestinationId) == AllowedLocations.end())
            continue;
        choices.push_back(direction);
    }
    if (choices.empty()) return;

    // NextRandom(n) draws from 0 to n-1, so with three usable exits it picks index 0, 1 or 2 with
    // equal chance, indexed in the order of the exit table.
    const RoomDirections direction = choices[static_cast<std::size_t>(
        GameState().NextRandom(static_cast<int32_t>(choices.size())))];
    // Copied: entering the next room must not depend on the table of the room being left.
    const std::string destinationId = room->Exits.Find(direction)->DestinationId;
    // When no room is found for the destination id, the step is dropped and the actor stays where
    // it is.
    if (Room* destination = GameState().Find<Room>(destinationId)) Enter(*destination, direction);
}

void WanderingActor::OnEvent(const std::string& name)
{
    if (name != WanderingEvent) return;
    // NextRandom(100) yields 0 to 99, and 60 of those hundred values lie below 60.
    if (GameState().NextRandom(100) < WanderingChancePercent) WanderNow();
}

}  // namespace FablewrightEngine
