// A person or animal of the world: it stands somewhere, carries, wears, speaks and acts.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FablewrightEngine/GameEntities/Container.h"
#include "FablewrightEngine/GameEntities/RoomDirections.h"

namespace FablewrightEngine {

class ActorDialog;
class Room;
class Wearable;

class Actor : public Container {
public:
    FW_CLASS(Actor)

    // Never listed among a room's things, and what it carries is never listed either.
    explicit Actor(std::string internalId);
    ~Actor() override;

    // Where the actor stands (in practice a room); none before the first Enter and after Leave.
    FablewrightEngine::Container* Location = nullptr;
    // The worn things, each also among the contents; absent until the first Wear.
    std::optional<std::vector<Wearable*>> Worn;
    // Points awarded at the first conversation.
    int32_t ScoreForTalking = 0;

    // The actor's dialog script, or nullptr. Setting it makes the script speak for this actor.
    ActorDialog* Dialog() const { return actorDialog.get(); }
    void SetDialog(std::unique_ptr<ActorDialog> dialog);

    void SaveItem(GameObjectData& saveData) override;
    void RestoreItem(FablewrightEngine::GameState& game, const GameObjectData& data) override;

    bool OnSearch() override;
    bool OnTalkTo() override;
    bool OnTalkWith() override;
    bool OnAttackWith(Item& indirectObject) override;
    bool OnAttack() override;
    bool OnKick() override;
    // Not taken, so the engine answers that it cannot be done.
    bool OnBreak() override;

    // Nothing can be taken from an actor.
    bool CanRemoveContent(Item& item) override;
    void RefuseRemoveContent(Item& item) override;

    // Moves the actor into the room, leaving its location in the same direction; nothing
    // happens when it already stands in a room of that id.
    virtual void Enter(Room& room, RoomDirections direction);
    virtual void Leave(RoomDirections exitDirection);
    // A line spoken by the actor, followed by an empty line.
    virtual void SayAsActor(const std::string& text);
    // Whether the actor takes what it is given; a game actor says yes to what it wants.
    virtual bool CanAccept(Item& item);
    virtual void Accept(Item& item);
    virtual void Refuse(Item& item);
    // What the actor does once a turn while it shares the player's room.
    virtual void OnIdle();

    bool Has(const Item& item) const;
    // Takes the wearable and adds it to the worn things; a repeat is not checked.
    void Wear(Wearable& wearable);
    // Leaves it among the contents.
    void TakeOff(Wearable& wearable);
    bool IsWorn(const Wearable& wearable) const;

private:
    std::unique_ptr<ActorDialog> actorDialog;
};

}  // namespace FablewrightEngine
