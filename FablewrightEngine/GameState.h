// One play-through of a game: the registry of its objects, score, turns, flags, variables,
// timed events, play time and the random generator.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "FablewrightEngine/GameEntities/ClassId.h"
#include "FablewrightEngine/GameEntities/RoomDirections.h"
#include "FablewrightEngine/GameEvent.h"
#include "FablewrightEngine/Utils/OrderedMap.h"

namespace FablewrightEngine {

class GameContext;
class Item;
class Container;
class Room;
class Actor;
class PlayerActor;
class GameStateData;
enum class ItemFlags : uint64_t;

class GameState {
public:
    inline static const std::string PlayerInternalId = "__Player__";

    explicit GameState(GameContext& context);
    ~GameState();
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // Every registered room, item and actor by internal id, in registration order.
    const OrderedMap<std::string, Item*>& AllGameObjects() const { return allGameObjects; }
    const std::vector<Room*>& Rooms() const { return rooms; }
    const std::vector<Item*>& Items() const { return items; }
    const std::vector<Actor*>& Actors() const { return actors; }
    // Common items under Inside or Outside, in the order of filing.
    const OrderedMap<ItemFlags, std::vector<Item*>>& CommonItems() const { return commonItems; }
    const OrderedMap<std::string, bool>& Flags() const { return flags; }
    const OrderedMap<std::string, std::string>& Variables() const { return variables; }
    const OrderedMap<std::string, GameEvent>& Events() const { return events; }
    // Tests may reseed it.
    std::mt19937& Random() { return random; }
    // A uniformly drawn whole number from 0 up to, not including, a positive bound.
    int32_t NextRandom(int32_t bound);

    PlayerActor* Player = nullptr;
    int32_t MaxScore = 0;
    int32_t CurrentScore = 0;
    int32_t CurrentTurn = 0;

    // Registry. Find without an id uses the class's own name. An id that no object has raises
    // KeyNotFoundError naming it; an object of another class gives nullptr.
    template <DeclaresClassId T>
    T* Find() const
    {
        return Find<T>(std::string(T::ClassName));
    }
    template <class T>
    T* Find(const std::string& internalId) const
    {
        return dynamic_cast<T*>(FindObject(internalId));
    }
    // The object under the id; KeyNotFoundError naming the id when there is none.
    Item* FindObject(const std::string& internalId) const;

    // Each takes ownership, registers the object under its internal id and gives it back.
    // A taken id raises InvalidOperationError after the object has joined its list.
    template <class T>
    T* AddRoom(std::unique_ptr<T> room)
    {
        T* typed = room.get();
        RegisterRoom(typed, std::unique_ptr<Item>(std::move(room)));
        return typed;
    }
    template <class T>
    T* AddItem(std::unique_ptr<T> item, const std::vector<std::string>& nouns,
               const std::vector<std::string>& adjectives)
    {
        T* typed = item.get();
        RegisterItem(std::unique_ptr<Item>(std::move(item)), nouns, adjectives);
        return typed;
    }
    template <class T>
    T* AddActor(std::unique_ptr<T> actor, const std::vector<std::string>& nouns)
    {
        T* typed = actor.get();
        RegisterActor(typed, std::unique_ptr<Item>(std::move(actor)), nouns);
        return typed;
    }
    // Files an already registered item under its Outside and/or Inside flag.
    template <class T>
    T* MakeCommonItem(T* item)
    {
        FileCommonItem(item);
        return item;
    }

    // The new object takes the old one's container, at the end of its contents; the old one
    // leaves play but stays registered.
    void SwapItems(Item* originalItem, Item* newItem);
    void RemoveItem(Item* item);

    // Adds the points (no guard, no cap), announces them and refreshes the window title. The
    // total stops at the ends of the 32-bit range instead of overflowing, as the turn count
    // does, since a save may start either counter anywhere in that range.
    void AddScore(int32_t increaseBy);
    void CountTurn();

    bool HasGameFlag(const std::string& flagname) const;
    void SetGameFlag(const std::string& flagname);
    // Stores false; the name stays in Flags and is saved.
    void UnsetGameFlag(const std::string& flagname);

    bool IsGameVariableSet(const std::string& varname) const;
    std::optional<std::string> GetGameVariable(const std::string& varname) const;
    // KeyNotFoundError when unset, FormatError when the text is no 32-bit number.
    int32_t GetGameVariableInt(const std::string& varname) const;
    void SetGameVariable(const std::string& varname, const std::string& value);
    void SetGameVariable(const std::string& varname, const char* value);
    void SetGameVariable(const std::string& varname, int32_t value);

    // "__$_" followed by the components joined with ".".
    template <class... Components>
    static std::string GenerateInternalName(const Components&... components)
    {
        std::string name = "__$_";
        bool first = true;
        ((name += (first ? "" : "."), name += std::string_view(components), first = false), ...);
        return name;
    }
    // The opposite direction; InvalidOperationError for None and values outside the table.
    static RoomDirections InvertDirection(RoomDirections dir);

    // World set-up, in the order the engine calls them.
    void SetupDoors();
    void SetupPlayer();
    void PutPlayerInLocation(const std::string& locationInternalId);
    void PutPlayerInStartLocation();
    // The player; InvalidOperationError while SetupPlayer has not run.
    PlayerActor& ThePlayer() const;

    // Timed events. Keys are GenerateInternalName(owner id, event name); setting an existing key
    // replaces its event in place.
    void SetTrigger(Item* owner, const std::string& eventName, int32_t afterTurnCount);
    void SetDaemon(Item* owner, const std::string& eventName, int32_t everyTurnCount);
    // Fires the due events, visiting a copy of the table in table order.
    void Update();

    // Play time in whole seconds, kept in the variables "StartTime" and "ElapsedSeconds".
    void SetupTimeCounter();
    int32_t GetElapsed() const;
    void UpdateElapsed();
    void RestartTimeCounter();

    // Saved games.
    GameStateData Save();
    void Restore(const GameStateData& saveData);

private:
    void RegisterRoom(Room* room, std::unique_ptr<Item> object);
    void RegisterItem(std::unique_ptr<Item> object, const std::vector<std::string>& nouns,
                      const std::vector<std::string>& adjectives);
    void RegisterActor(Actor* actor, std::unique_ptr<Item> object,
                       const std::vector<std::string>& nouns);
    void Register(Item* object);
    void FileCommonItem(Item* item);
    void SetEvent(Item* owner, const std::string& eventName, int32_t count, GameEventType type);
    int32_t ElapsedAt(std::chrono::system_clock::time_point now) const;

    GameContext& context;
    // Owns every registered object, in registration order, including those whose id was taken.
    std::vector<std::unique_ptr<Item>> ownedObjects;
    OrderedMap<std::string, Item*> allGameObjects;
    std::vector<Room*> rooms;
    std::vector<Item*> items;
    std::vector<Actor*> actors;
    OrderedMap<ItemFlags, std::vector<Item*>> commonItems;
    std::mt19937 random;
    OrderedMap<std::string, bool> flags;
    OrderedMap<std::string, std::string> variables;
    OrderedMap<std::string, GameEvent> events;
    // Bumped whenever an event is set under a key, so a pass can tell whether the event it
    // fired has been replaced meanwhile.
    OrderedMap<std::string, uint64_t> eventGenerations;
    uint64_t nextEventGeneration = 1;
};

}  // namespace FablewrightEngine
