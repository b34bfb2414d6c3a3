// The actor at the keyboard: the commands without an object, walking, and what he holds.
#pragma once

#include <cstdint>

#include "FablewrightEngine/GameEntities/Actor.h"
#include "FablewrightEngine/GameEntities/RoomDirections.h"

namespace FablewrightEngine {

class PlayerActor : public Actor {
public:
    FW_CLASS(PlayerActor)

    // Always "__Player__"; no descriptions and no words.
    PlayerActor();
    ~PlayerActor() override;

    // The object-less commands; anything else goes to the ordinary item dispatch.
    bool HandleCommand(const CommandContext& ctx) override;
    // The player reaches exactly what he carries.
    bool CanReachContent(Item& item) override;
    // A worn thing that leaves the player's hands is taken off first.
    void RemoveContent(Item& item) override;
    // After arriving in the room itself (not passed on by a door): retitle and describe it.
    void Enter(Room& room, RoomDirections direction) override;

    virtual bool OnGo();
    virtual void OnExits();
    virtual void OnWait();
    virtual void OnInventory();
    virtual bool OnLook();
    // One step through the exit in that direction, with the rooms' and doors' refusals.
    virtual void Move(RoomDirections direction);

    // Whether the verb id is one of the twelve direction verbs.
    static bool IsMovementVerb(int32_t verb);
    // Moves for a direction verb and answers true; false for any other verb.
    bool HandleMovement(int32_t verb);
    // Move, for game code.
    void MakePlayerMove(RoomDirections direction);
};

}  // namespace FablewrightEngine
