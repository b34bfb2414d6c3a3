// The base class of every object of the world: identity, words, texts, kind, state and place,
// with one virtual handler per verb form.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FablewrightEngine/GameEntities/ClassId.h"
#include "FablewrightEngine/GameEntities/ItemFlags.h"
#include "FablewrightEngine/GameEntities/ItemState.h"
#include "FablewrightEngine/GameEntities/RoomDirections.h"

namespace FablewrightEngine {

struct CommandContext;
class Container;
class GameState;
struct GameObjectData;

class Item {
public:
    FW_CLASS(Item)

    // Sets the internal id and nothing else.
    explicit Item(std::string internalId);
    virtual ~Item();
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    // The object's key in the registry; how exits, keys, saved records and events name it.
    const std::string InternalId;
    // The name used inside sentences, without article.
    std::string ShortDescription;
    // The text shown when the object is looked at.
    std::string LongDescription;
    // Awarded once, at the first successful take; 0 means none.
    int32_t ScoreForPickingUp = 0;
    // Word ids; absent until the object is registered.
    std::optional<std::vector<int32_t>> Nouns;
    std::optional<std::vector<int32_t>> Adjectives;
    ItemFlags Flags = ItemFlags::None;
    ItemState State = ItemState::None;
    // The way the player moves when he enters this object; None: it cannot be entered so.
    RoomDirections EntryDirection = RoomDirections::None;
    // The container whose contents hold the object; none while it is out of play.
    FablewrightEngine::Container* Container = nullptr;

    // The game state of the process-wide context.
    FablewrightEngine::GameState& GameState() const;

    // Saving and restoring: the object's part of a saved game.
    virtual void SaveItem(GameObjectData& saveData);
    virtual void RestoreItem(FablewrightEngine::GameState& game, const GameObjectData& data);
    virtual bool ValidateItemState(FablewrightEngine::GameState& game, const GameObjectData& data);

    // Descriptions.
    virtual std::string GetDescription() const;
    virtual void Describe(bool byVerb);
    virtual std::string GetShortDescription() const;
    virtual std::string ADesc() const;
    virtual std::string TheDesc() const;

    // Maps the verb and prepositions of a command to one verb handler; false when none fits.
    virtual bool HandleCommand(const CommandContext& ctx);

    // Verb handlers: true when the command was dealt with, refusals included.
    virtual bool OnRead();
    virtual bool OnExamine();
    virtual bool OnLookAt();
    virtual bool OnLookUnder();
    virtual bool OnLookOver();
    virtual bool OnLookBehind();
    virtual bool OnSearchUnder();
    virtual bool OnSearchBehind();
    virtual bool OnSearch();
    virtual bool OnTalkTo();
    virtual bool OnTalkWith();
    virtual bool OnOpen();
    virtual bool OnClose();
    virtual bool OnPush();
    virtual bool OnPull();
    virtual bool OnPickUp();
    virtual bool OnTake();
    virtual bool OnGiveTo(Item& indirectObject);
    virtual bool OnDrop();
    virtual bool OnLockWith(Item& withObject);
    virtual bool OnUnlockWith(Item& withObject);
    virtual bool OnLock();
    virtual bool OnUnlock();
    virtual bool OnFill();
    virtual bool OnFillWith(Item& indirectObject);
    virtual bool OnFillFrom(Item& indirectObject);
    virtual bool OnForce();
    virtual bool OnForceWith(Item& indirectObject);
    virtual bool OnUseOn(Item& indirectObject);
    virtual bool OnUseWith(Item& indirectObject);
    virtual bool OnUse();
    virtual bool OnAttackWith(Item& indirectObject);
    virtual bool OnAttack();
    virtual bool OnKick();
    virtual bool OnSitOnto();
    virtual bool OnLubricateWith(Item& indirectObject);
    virtual bool OnLubricate();
    virtual bool OnCleanWith(Item& indirectObject);
    virtual bool OnClean();
    virtual bool OnBreak();
    virtual bool OnReplace();
    virtual bool OnFix();
    virtual bool OnFixWith(Item& indirectObject);
    virtual bool OnPourInto(Item& indirectObject);
    virtual bool OnPourIn(Item& indirectObject);
    virtual bool OnPourOnto(Item& indirectObject);
    virtual bool OnPourOn(Item& indirectObject);
    virtual bool OnDigWith();
    virtual bool OnFlip();
    virtual bool OnTurnOn();
    virtual bool OnTurnOff();
    virtual bool OnTurn();
    // direction: the word id of left or right (0 when none was given); setting: the number.
    virtual bool OnTurnTo(int32_t direction, int32_t setting);
    virtual bool OnPutOnto(Item& indirectObject);
    virtual bool OnPutInto(Item& indirectObject);
    virtual bool OnEnter();
    virtual bool OnEnterOn(const std::string& whatIsEntered);
    virtual bool OnEnterInto(const std::string& whatIsEntered);
    virtual bool OnTakeOff();
    virtual bool OnWear();

    // A timed event of this owner is due, or a dialog script triggered one.
    virtual void OnEvent(const std::string& name);

    // Any-of tests and bit changes on Flags and State.
    bool HasFlag(ItemFlags flag) const;
    bool HasState(ItemState state) const;
    void SetState(ItemState newState);
    void UnsetState(ItemState oldState);

    GameObjectData Save();
    void Restore(FablewrightEngine::GameState& game, const GameObjectData& data);
    // After every record was read back: checks and repairs the object's place.
    bool ValidateState(FablewrightEngine::GameState& game, const GameObjectData& data);

    // Whether the object answers to the noun with all of the given adjectives.
    bool Matches(int32_t noun, const std::vector<int32_t>& adjectives) const;

    void SetTrigger(const std::string& name, int32_t afterTurnCount);
    void SetDaemon(const std::string& name, int32_t everyTurnCount);
    void TriggerEvent(const std::string& name);

    // Shows a text on the screen and, when one is attached, writes it to the debug log.
    static void Say(const std::string& s);
    // Tells why a fixed object cannot be moved; defaultFixed ends the sentence when no more
    // specific reason applies.
    void SayFixedItem(const std::string& defaultFixed);

    // Per-item flags: game flags that belong to this object.
    std::string GetItemSpecificFlagName(const std::string& qualifier) const;
    bool HasItemFlag(const std::string& qualifier) const;
    void SetItemFlag(const std::string& qualifier);
    void UnsetItemFlag(const std::string& qualifier);
};

}  // namespace FablewrightEngine
