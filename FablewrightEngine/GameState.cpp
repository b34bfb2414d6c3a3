// One play-through: registry, common items, flags, variables, score, door linking and the player.
#include "FablewrightEngine/GameState.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "FablewrightEngine/Commands/GameDictionary.h"
#include "FablewrightEngine/Engine.h"
#include "FablewrightEngine/GameContext.h"
#include "FablewrightEngine/GameEntities/Container.h"
#include "FablewrightEngine/GameEntities/Item.h"
#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "FablewrightEngine/GameEntities/Room.h"
#include "FablewrightEngine/GameEntities/TravelThroughRoom.h"
#include "FablewrightEngine/IGameLib.h"
#include "FablewrightEngine/Utils/Errors.h"
#include "FablewrightEngine/Utils/StringExtensions.h"

namespace FablewrightEngine {

// Seeded from std::random_device, so random draws differ from one run to the next.
GameState::GameState(GameContext& context) : context(context), random(std::random_device{}()) {}

GameState::~GameState() = default;

int32_t GameState::NextRandom(int32_t bound)
{
    // The draw covers 0 to bound-1, which needs a positive bound; NextRandom(1) always gives 0.
    if (bound <= 0) {
        throw ArgumentOutOfRangeError("The bound of a random draw must be positive, not " +
                                      std::to_string(bound) + ".");
    }
    return std::uniform_int_distribution<int32_t>(0, bound - 1)(random);
}

// Throws instead of returning null, so callers may use the result at once.
Item* GameState::FindObject(const std::string& internalId) const
{
    Item* const* found = allGameObjects.Find(internalId);
    if (found == nullptr) {
        throw KeyNotFoundError("No object has the internal id \"" + internalId + "\".");
    }
    return *found;
}

// Internal ids must be unique; a duplicate throws before the map is changed.
void GameState::Register(Item* object)
{
    if (allGameObjects.Contains(object->InternalId)) {
        throw InvalidOperationError("An object with the internal id \"" + object->InternalId +
                                    "\" is already registered.");
    }
    allGameObjects.Set(object->InternalId, object);
}

// ownedObjects keeps ownership, while rooms keeps the typed pointer that SetupDoors walks, in
// order of registration.
void GameState::RegisterRoom(Room* room, std::unique_ptr<Item> object)
{
    ownedObjects.push_back(std::move(object));
    rooms.push_back(room);
    Register(room);
}

// The item's words are added to the game dictionary, and the ids it returns are stored on the
// item.
void GameState::RegisterItem(std::unique_ptr<Item> object, const std::vector<std::string>& nouns,
                             const std::vector<std::string>& adjectives)
{
    Item* item = object.get();
    ownedObjects.push_back(std::move(object));
    items.push_back(item);
    Register(item);
    GameDictionary& dictionary = *context.Dictionary;
    // Nouns before adjectives: the new words take their ids in this order.
    item->Nouns = dictionary.AddNouns(nouns);
    item->Adjectives = dictionary.AddAdjectives(adjectives);
}

// Actors receive nouns only; no adjectives are added for them.
void GameState::RegisterActor(Actor* actor, std::unique_ptr<Item> object,
                              const std::vector<std::string>& nouns)
{
    Item* item = object.get();
    ownedObjects.push_back(std::move(object));
    actors.push_back(actor);
    Register(item);
    item->Nouns = context.Dictionary->AddNouns(nouns);
}

void GameState::FileCommonItem(Item* item)
{
    if (item == nullptr) throw InvalidOperationError("A common item must be given.");
    // An item flagged both Outside and Inside is filed in both lists; an item with neither flag is
    // filed nowhere.
    for (ItemFlags kind : {ItemFlags::Outside, ItemFlags::Inside}) {
        if ((item->Flags & kind) == ItemFlags::None) continue;
        std::vector<Item*>* list = commonItems.Find(kind);
        // A list is created the first time its kind is used.
        if (list == nullptr) list = &commonItems.Set(kind, {});
        list->push_back(item);
    }
}

// The new item takes the original's place in its container; the original is taken out first.
void GameState::SwapItems(Item* originalItem, Item* newItem)
{
    if (originalItem == nullptr || newItem == nullptr) {
        throw InvalidOperationError("Swapping needs both objects.");
    }
    FablewrightEngine::Container* container = originalItem->Container;
    if (container == nullptr) {
        throw InvalidOperationError("\"" + originalItem->InternalId +
                                    "\" is in no container and cannot be swapped.");
    }
    container->RemoveContent(*originalItem);
    container->AddContent(*newItem, true);
}

// Only detaches the item from its container; it stays registered and owned by the game state.
void GameState::RemoveItem(Item* item)
{
    if (item == nullptr) throw InvalidOperationError("No object to remove was given.");
    if (item->Container == nullptr) {
        throw InvalidOperationError("\"" + item->InternalId +
                                    "\" is in no container and cannot be removed.");
    }
    item->Container->RemoveContent(*item);
}

namespace {

// Clamps to the int32 range, so 2147483647 plus 1 stays 2147483647 instead of wrapping.
int32_t Saturated(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

void GameState::AddScore(int32_t increaseBy)
{
    // Widened to 64 bits so the sum cannot overflow before clamping; a negative increase lowers
    // the score.
    CurrentScore = Saturated(int64_t{CurrentScore} + increaseBy);
    // With no engine attached the score still changes; only the message and the title update are
    // skipped.
    if (context.Engine == nullptr) return;
    context.Engine->Say(fmt::format("[score +{0}]", increaseBy));
    context.Engine->UpdateTitle();
}

// The turn count stops at the int32 maximum instead of wrapping.
void GameState::CountTurn() { CurrentTurn = Saturated(int64_t{CurrentTurn} + 1); }

bool GameState::HasGameFlag(const std::string& flagname) const
{
    const bool* value = flags.Find(flagname);
    // A flag never set reads as unset; UnsetGameFlag stores false rather than removing the name,
    // so a cleared flag stays in the map and in saved games.
    return value != nullptr && *value;
}

void GameState::SetGameFlag(const std::string& flagname) { flags.Set(flagname, true); }

void GameState::UnsetGameFlag(const std::string& flagname) { flags.Set(flagname, false); }

bool GameState::IsGameVariableSet(const std::string& varname) const
{
    return variables.Contains(varname);
}

std::optional<std::string> GameState::GetGameVariable(const std::string& varname) const
{
    const std::string* value = variables.Find(varname);
    // nullopt tells an unset variable apart from one holding an empty string.
    if (value == nullptr) return std::nullopt;
    return *value;
}

// Throws both when the variable is missing and when its text does not parse as an int32.
int32_t GameState::GetGameVariableInt(const std::string& varname) const
{
    const std::string* value = variables.Find(varname);
    if (value == nullptr) {
        throw KeyNotFoundError("The game variable \"" + varname + "\" is not set.");
    }
    std::optional<int32_t> number = StringExtensions::TryParseInt32(*value);
    if (!number) {
        throw FormatError("The game variable \"" + varname + "\" holds \"" + *value +
                          "\", which is not a whole number.");
    }
    return *number;
}

void GameState::SetGameVariable(const std::string& varname, const std::string& value)
{
    variables.Set(varname, value);
}

void GameState::SetGameVariable(const std::string& varname, const char* value)
{
    variables.Set(varname, std::string(value));
}

void GameState::SetGameVariable(const std::string& varname, int32_t value)
{
    // Stored as decimal text, which GetGameVariableInt reads back.
    variables.Set(varname, std::to_string(value));
}

RoomDirections GameState::InvertDirection(RoomDirections dir)
{
    // The pairing is symmetric, each direction mapping to its opposite; None has no opposite and
    // falls through to the throw.
    switch (dir) {
        case RoomDirections::North:
            return RoomDirections::South;
        case RoomDirections::NorthEast:
            return RoomDirections::SouthWest;
        case RoomDirections::East:
            return RoomDirections::West;
        case RoomDirections::SouthEast:
            return RoomDirections::NorthWest;
        case RoomDirections::South:
            return RoomDirections::North;
        case RoomDirections::SouthWest:
            return RoomDirections::NorthEast;
        case RoomDirections::West:
            return RoomDirections::East;
        case RoomDirections::NorthWest:
            return RoomDirections::SouthEast;
        case RoomDirections::In:
            return RoomDirections::Out;
        case RoomDirections::Out:
            return RoomDirections::In;
        case RoomDirections::Up:
            return RoomDirections::Down;
        case RoomDirections::Down:
            return RoomDirections::Up;
        case RoomDirections::None:
            break;
    }
    throw InvalidOperationError("The direction " + std::to_string(static_cast<int32_t>(dir)) +
                                " has no opposite.");
}

void GameState::SetupDoors()
{
    // Linking may add exits to pass-through rooms that are themselves in the list; walk a copy
    // of each table so that no iteration sees its own changes.
    const std::vector<Room*> roomsInOrder = rooms;
    // For a hall whose North exit leads to a door, the door gets a South exit back to the hall and
    // the hall holds the door; if the room beyond has a South exit to the door, the door also gets
    // a North exit to it.
    for (Room* room : roomsInOrder) {
        const auto exits = room->Exits;
        for (const auto& [direction, exit] : exits) {
            // FindObject throws for an exit naming an unregistered id, so a broken exit halts
            // setup.
            Item* destination = FindObject(exit.DestinationId);
            auto* passage = dynamic_cast<TravelThroughRoom*>(destination);
            if (passage == nullptr) continue;
            // Set replaces any exit already in that direction, so when two rooms reach one passage
            // from the same direction, the later room in order wins.
            passage->Exits.Set(InvertDirection(direction), Room::RoomExit(room->InternalId));
            // A passage is added to every room that leads to it, so one passage can stand in
            // several rooms at once.
            room->AddContent(*passage, false);
        }
    }
}

void GameState::SetupPlayer()
{
    auto player = std::make_unique<PlayerActor>();
    // These flags replace whatever flags the constructor set on the player.
    player->Flags = ItemFlags::InContainer | ItemFlags::Silent | ItemFlags::SilentContainer;
    Player = AddActor(std::move(player), {});
}

void GameState::PutPlayerInLocation(const std::string& locationInternalId)
{
    // A null result, whether the id is unknown or names something other than a room, is refused.
    Room* room = Find<Room>(locationInternalId);
    if (room == nullptr) {
        throw InvalidOperationError("\"" + locationInternalId + "\" is not a room.");
    }
    if (Player == nullptr) throw InvalidOperationError("The player has not been set up.");
    // Enters with direction None, the value that names no direction.
    Player->Enter(*room, RoomDirections::None);
}

void GameState::PutPlayerInStartLocation() { PutPlayerInLocation(context.Game->StartroomName()); }

PlayerActor& GameState::ThePlayer() const
{
    // Throws instead of returning null, so the returned reference is always to a real player.
    if (Player == nullptr) throw InvalidOperationError("The game has no player yet");
    return *Player;
}

}  // namespace FablewrightEngine
