// Rooms: their exit table, the room description and the arrival and departure texts.
#include "FablewrightEngine/GameEntities/Room.h"

#include <string_view>

#include "FablewrightEngine/GameEntities/Actor.h"
#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "FablewrightEngine/GameMessages.h"
#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/Utils/EnglishList.h"
#include "FablewrightEngine/Utils/Errors.h"
#include "FablewrightEngine/Utils/StringExtensions.h"

namespace FablewrightEngine {

namespace {

// This game flag marks that the short-description hint has been shown. It is set once and then
// checked on every later visit.
const std::string ShortDescriptionFlag = "ShortRoomDescriptionExplained";
const std::string ShortDescriptionHint =
    "{cyan}You have already been in this room, so I will skip describing it again. But if you "
    "think you need the description again, just say {yellow}look{cyan} and I will repeat it "
    "again. Sometimes you might need to use this command to see something new.{}";

// An exit is keyed by one of the twelve directions, never by None or an unnamed value.
void RequireExitDirection(RoomDirections direction)
{
    // An empty DirectionName marks None or an unnamed value. The error carries the numeric value
    // so the bad direction can be seen.
    if (DirectionName(direction).empty()) {
        throw ArgumentOutOfRangeError("An exit needs one of the twelve directions, not " +
                                      std::to_string(static_cast<int32_t>(direction)));
    }
}

// Where an actor that moved in this direction comes from, as the arrival text says it.
std::string ArrivalPlace(RoomDirections entryDirection)
{
    // Up, Down, Out and In have their own wordings. Every other direction is named as "the " plus
    // the direction that InvertDirection returns for the direction of movement.
    switch (entryDirection) {
        case RoomDirections::Up:
            return "below";
        case RoomDirections::Down:
            return "above";
        case RoomDirections::Out:
            return "inside";
        case RoomDirections::In:
            return "outside";
        default:
            return "the " + std::string(DirectionName(GameState::InvertDirection(entryDirection)));
    }
}

}  // namespace

Room::RoomExit::RoomExit(std::string destinationId) : DestinationId(std::move(destinationId)) {}

Room::RoomExit::RoomExit(std::string destinationId, ExitFlags flags)
    : DestinationId(std::move(destinationId)), Flags(flags)
{
}

// Each test masks one bit, so an exit may be both secret and silent.
bool Room::RoomExit::IsSecret() const { return Any(Flags & ExitFlags::Secret); }

bool Room::RoomExit::IsSilent() const { return Any(Flags & ExitFlags::Silent); }

// This is a linear search in insertion order. Add and Set accept only named directions and keep
// one exit per direction, so a table holds at most twelve entries.
const Room::RoomExit* Room::ExitTable::Find(RoomDirections direction) const
{
    for (const auto& [key, exit] : entries) {
        if (key == direction) return &exit;
    }
    return nullptr;
}

Room::RoomExit* Room::ExitTable::Find(RoomDirections direction)
{
    for (auto& [key, exit] : entries) {
        if (key == direction) return &exit;
    }
    return nullptr;
}

bool Room::ExitTable::Contains(RoomDirections direction) const
{
    return Find(direction) != nullptr;
}

void Room::ExitTable::Add(RoomDirections direction, RoomExit exit)
{
    RequireExitDirection(direction);
    // The direction is validated before the duplicate check, and both checks throw before anything
    // is stored, so a failed Add leaves the table unchanged.
    if (Contains(direction)) {
        throw InvalidOperationError("There is already an exit " +
                                    std::string(DirectionName(direction)) + " (to '" +
                                    Find(direction)->DestinationId + "')");
    }
    entries.emplace_back(direction, std::move(exit));
}

void Room::ExitTable::Set(RoomDirections direction, RoomExit exit)
{
    RequireExitDirection(direction);
    // A replaced exit keeps its place, so searches, the exits list and GetDirectionFor see the
    // same order as before.
    if (RoomExit* existing = Find(direction)) {
        *existing = std::move(exit);
    } else {
        entries.emplace_back(direction, std::move(exit));
    }
}

Room::Room(std::string internalId) : Container(std::move(internalId))
{
    // The flags and state are assigned outright, discarding whatever the Container constructor
    // set.
    Flags = ItemFlags::InContainer | ItemFlags::Silent;
    State = ItemState::None;
}

Room::~Room() = default;

// A plain room always admits. Subclasses that refuse must say why themselves, because Move says
// nothing.
bool Room::CanEnter() { return true; }

// By default a room refuses exactly the directions it has no exit for.
bool Room::CanLeave(RoomDirections exitDirection) { return Exits.Contains(exitDirection); }

void Room::SayCannotLeaveReason(RoomDirections /*direction*/)
{
    Say(GameMessages::YouCannotGoThatWay);
}

void Room::Enter(Actor& actor, RoomDirections entryDirection)
{
    // The actor is added before OnEnter runs, so the announcement sees the actor already inside.
    AddContent(actor, true);
    OnEnter(actor, entryDirection);
}

void Room::Leave(Actor& actor, RoomDirections exitDirection)
{
    // The actor is removed before OnLeave runs, mirroring Enter.
    RemoveContent(actor);
    OnLeave(actor, exitDirection);
}

// For example, with the player in this room, another actor moving gives true. The player's own
// move gives false. With the player elsewhere, or no player at all, the result is false.
bool Room::IsWatchedMove(const Actor& actor) const
{
    const PlayerActor* player = GameState().Player;
    if (player == nullptr || player->Location != this) return false;
    return &actor != player;
}

void Room::OnEnter(Actor& actor, RoomDirections entryDirection)
{
    if (!IsWatchedMove(actor)) return;
    const std::string who = StringExtensions::Capitalize(actor.TheDesc());
    // An actor placed without a direction has no side to come from.
    if (DirectionName(entryDirection).empty()) {
        Say(who + " enters the room.");
        return;
    }
    Say(who + " enters the room from " + ArrivalPlace(entryDirection) + ".");
}

void Room::OnLeave(Actor& actor, RoomDirections exitDirection)
{
    if (!IsWatchedMove(actor)) return;
    const std::string who = StringExtensions::Capitalize(actor.TheDesc());
    const std::string_view way = DirectionName(exitDirection);
    // With no direction name the actor simply leaves, without saying where.
    if (way.empty()) {
        Say(who + " leaves the room.");
        return;
    }
    Say(who + " leaves the room and goes " + std::string(way) + ".");
}

// With byVerb true (look), the full text is always shown. With false in a visited room, the long
// description is skipped and the hint appears only the first time in the game. On a first visit
// Visited is set before DescribeRoom runs. Items, containers and actors always follow.
void Room::Describe(bool byVerb)
{
    Say("#" + ShortDescription);
    if (!byVerb && HasState(ItemState::Visited)) {
        FablewrightEngine::GameState& game = GameState();
        if (!game.HasGameFlag(ShortDescriptionFlag)) {
            game.SetGameFlag(ShortDescriptionFlag);
            Say(ShortDescriptionHint + "\n\n");
        }
    } else {
        SetState(ItemState::Visited);
        DescribeRoom();
    }
    DescribeItems();
    DescribeContainers();
    DescribeActors();
}

void Room::DescribeRoom() { Say(LongDescription); }

void Room::DescribeItems()
{
    const std::string listing = ListContents();
    // If nothing is listed, no line is said.
    if (!listing.empty()) Say("You see " + listing + " here.");
}

void Room::DescribeContainers()
{
    if (!Contents) return;
    // A copy: the visibility tests are virtual and belong to the game.
    const std::vector<Item*> held = *Contents;
    for (Item* item : held) {
        auto* container = dynamic_cast<FablewrightEngine::Container*>(item);
        // Actors are containers too, but they are named by DescribeActors, so they are skipped
        // here.
        if (container == nullptr || dynamic_cast<Actor*>(item) != nullptr) continue;
        // Containers flagged SilentContainer never list their contents in the room description.
        if (container->HasFlag(ItemFlags::SilentContainer)) continue;
        if (container->CanSeeContent()) container->DescribeContents();
    }
}

void Room::DescribeActors()
{
    if (!Contents) return;
    const Item* player = GameState().Player;
    std::vector<std::string> present;
    for (const Item* item : *Contents) {
        const auto* actor = dynamic_cast<const Actor*>(item);
        // The player is excluded. The verb is singular for one name and plural from two names on.
        if (actor != nullptr && item != player) present.push_back(actor->TheDesc());
    }
    if (present.empty()) return;
    Say(StringExtensions::Capitalize(JoinEnglishList(present)) +
        (present.size() == 1 ? " is here." : " are here."));
}

// This returns the first exit, in insertion order, whose destination id equals the room's internal
// id. None means no exit names that room directly.
RoomDirections Room::GetDirectionFor(const Room& room) const
{
    for (const auto& [direction, exit] : Exits) {
        if (exit.DestinationId == room.InternalId) return direction;
    }
    return RoomDirections::None;
}

}  // namespace FablewrightEngine
