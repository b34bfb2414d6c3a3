// An inside room that is dark until its lights are on: in the dark it shows another text, hides
// what is not visible in darkness and lets actors go only back the way they came.
#pragma once

#include <string>

#include "FablewrightEngine/GameEntities/InsideRoom.h"

namespace FablewrightEngine {

class DarkRoom : public InsideRoom {
public:
    FW_CLASS(DarkRoom)

    // Flags InContainer, Silent, Inside and Dark. The room is lit exactly while its state holds
    // LightsOn; the Dark flag only marks the kind.
    explicit DarkRoom(std::string internalId);
    ~DarkRoom() override;

    // Shown in place of the long description while the room is dark.
    std::string DarkDesription;
    // The direction in which the last actor entered; the one way out while dark.
    RoomDirections LastEnteredDirection = RoomDirections::None;

    void SaveItem(GameObjectData& saveData) override;
    // A record without a valid "lastEnteredDirection" is a DataError.
    void RestoreItem(FablewrightEngine::GameState& game, const GameObjectData& data) override;
    bool CanSeeContent(Item& item) override;
    using InsideRoom::CanSeeContent;
    bool CanLeave(RoomDirections exitDirection) override;
    void SayCannotLeaveReason(RoomDirections direction) override;
    void OnEnter(Actor& actor, RoomDirections entryDirection) override;
    using InsideRoom::OnEnter;
    void DescribeRoom() override;

private:
    bool IsLit() const;
};

}  // namespace FablewrightEngine
