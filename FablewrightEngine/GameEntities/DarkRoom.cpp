// Dark rooms: what they show, hide and allow while their lights are off, and the saved direction
// of the last arrival.
#include "FablewrightEngine/GameEntities/DarkRoom.h"

#include <cstdint>
#include <utility>
#include <variant>

#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/GameStateData.h"
#include "FablewrightEngine/Utils/Errors.h"

namespace FablewrightEngine {

namespace {

const std::string LastEnteredDirectionKey = "lastEnteredDirection";

}  // namespace

DarkRoom::DarkRoom(std::string internalId) : InsideRoom(std::move(internalId))
{
    Flags = ItemFlags::InContainer | ItemFlags::Silent | ItemFlags::Inside | ItemFlags::Dark;
    State = ItemState::None;
}

DarkRoom::~DarkRoom() = default;

bool DarkRoom::IsLit() const { return HasState(ItemState::LightsOn); }

void DarkRoom::SaveItem(GameObjectData& saveData)
{
    InsideRoom::SaveItem(saveData);
    saveData.ObjectState.Set(LastEnteredDirectionKey,
                             static_cast<int64_t>(static_cast<int32_t>(LastEnteredDirection)));
}

void DarkRoom::RestoreItem(FablewrightEngine::GameState& game, const GameObjectData& data)
{
    InsideRoom::RestoreItem(game, data);
    const ObjectStateValue* value = data.ObjectState.Find(LastEnteredDirectionKey);
    if (value == nullptr) {
        throw DataError("The saved record of '" + InternalId + "' has no " +
                        LastEnteredDirectionKey);
    }
    const auto* number = std::get_if<int64_t>(value);
    // Only the thirteen directions are accepted: any other number would later reach the
    // direction arithmetic of the way out.
    if (number == nullptr || *number < static_cast<int64_t>(RoomDirections::None) ||
        *number > static_cast<int64_t>(RoomDirections::Down)) {
        throw DataError("The saved record of '" + InternalId + "' has no valid " +
                        LastEnteredDirectionKey);
    }
    LastEnteredDirection = static_cast<RoomDirections>(*number);
}

bool DarkRoom::CanSeeContent(Item& item)
{
    if (!InsideRoom::CanSeeContent(item)) return false;
    return IsLit() || item.HasFlag(ItemFlags::VisibleInDarkness);
}

bool DarkRoom::CanLeave(RoomDirections exitDirection)
{
    if (IsLit()) return InsideRoom::CanLeave(exitDirection);
    // Without a last arrival direction (placed in the dark without one) there is no way back.
    if (LastEnteredDirection == RoomDirections::None) return false;
    return exitDirection == GameState::InvertDirection(LastEnteredDirection);
}

void DarkRoom::SayCannotLeaveReason(RoomDirections direction)
{
    if (IsLit()) {
        InsideRoom::SayCannotLeaveReason(direction);
        return;
    }
    Say("It's too dark to see, better not move around and risk injury.");
}

void DarkRoom::OnEnter(Actor& actor, RoomDirections entryDirection)
{
    InsideRoom::OnEnter(actor, entryDirection);
    LastEnteredDirection = entryDirection;
}

void DarkRoom::DescribeRoom()
{
    if (IsLit()) {
        InsideRoom::DescribeRoom();
        return;
    }
    Say(DarkDesription);
}

}  // namespace FablewrightEngine
