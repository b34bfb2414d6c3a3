// The player's own commands, movement through exits and doors, and the player's belongings.
#include "FablewrightEngine/GameEntities/PlayerActor.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "FablewrightEngine/Commands/AllVerbs.h"
#include "FablewrightEngine/Commands/CommandContext.h"
#include "FablewrightEngine/Engine.h"
#include "FablewrightEngine/GameContext.h"
#include "FablewrightEngine/GameEntities/Room.h"
#include "FablewrightEngine/GameEntities/Wearable.h"
#include "FablewrightEngine/GameMessages.h"
#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/Utils/EnglishList.h"

namespace FablewrightEngine {

namespace {

// Each entry pairs a verb id, read through its reference at lookup time, with the direction it
// moves.
struct DirectionVerb {
    const int32_t& Verb;
    RoomDirections Direction;
};

// The verb ids are filled when the parser is initialised, so the table keeps references.
const std::array<DirectionVerb, 12> DirectionVerbs{{
    {AllVerbs::North, RoomDirections::North},
    {AllVerbs::Northeast, RoomDirections::NorthEast},
    {AllVerbs::East, RoomDirections::East},
    {AllVerbs::Southeast, RoomDirections::SouthEast},
    {AllVerbs::South, RoomDirections::South},
    {AllVerbs::Southwest, RoomDirections::SouthWest},
    {AllVerbs::West, RoomDirections::West},
    {AllVerbs::Northwest, RoomDirections::NorthWest},
    {AllVerbs::Up, RoomDirections::Up},
    {AllVerbs::Down, RoomDirections::Down},
    {AllVerbs::In, RoomDirections::In},
    {AllVerbs::Out, RoomDirections::Out},
}};

// This is a linear search of the twelve entries. The first entry whose current verb id equals the
// argument wins, and nullptr means the verb is not a direction.
const DirectionVerb* FindDirectionVerb(int32_t verb)
{
    auto found = std::ranges::find_if(
        DirectionVerbs, [verb](const DirectionVerb& entry) { return entry.Verb == verb; });
    return found == DirectionVerbs.end() ? nullptr : &*found;
}

// The name is wrapped in the yellow colour tag and closed with the plain {} tag.
std::string Highlighted(const std::string& name) { return "{yellow}" + name + "{}"; }

}  // namespace

// The fixed player id from GameState becomes the actor's internal id.
PlayerActor::PlayerActor() : Actor(FablewrightEngine::GameState::PlayerInternalId) {}

PlayerActor::~PlayerActor() = default;

// The order matters. Bare "look", with no preposition and no object, is caught first, so "look at
// lamp" falls through to item dispatch. Direction verbs come next. "go" is handled here only when
// VerbParameter is 0. Anything unmatched goes to Actor.
bool PlayerActor::HandleCommand(const CommandContext& ctx)
{
    if (ctx.Verb == AllVerbs::Look && !ctx.Preposition && ctx.Object == nullptr) {
        OnLook();
        return true;
    }
    // "go north" arrives here as North: the parser keeps the last verb of a command.
    if (IsMovementVerb(ctx.Verb)) return HandleMovement(ctx.Verb);
    if (ctx.Verb == AllVerbs::Go && ctx.VerbParameter == 0) {
        OnGo();
        return true;
    }
    if (ctx.Verb == AllVerbs::Inventory) {
        OnInventory();
        return true;
    }
    if (ctx.Verb == AllVerbs::Wait) {
        OnWait();
        return true;
    }
    if (ctx.Verb == AllVerbs::Exits) {
        OnExits();
        return true;
    }
    return Actor::HandleCommand(ctx);
}

bool PlayerActor::CanReachContent(Item& item) { return Contains(item); }

// The item leaves the contents first. Only then is a Wearable that IsWorn reports as worn taken
// off, so inventory and worn state both end clear.
void PlayerActor::RemoveContent(Item& item)
{
    Actor::RemoveContent(item);
    auto* wearable = dynamic_cast<Wearable*>(&item);
    if (wearable != nullptr && IsWorn(*wearable)) wearable->TakeOff();
}

void PlayerActor::Enter(Room& room, RoomDirections direction)
{
    Actor::Enter(room, direction);
    // A door passes the player straight on from within its own arrival; only the room he ends
    // up in is named and described.
    if (Location != &room) return;
    // The window title takes the room's short description before the room is described.
    GameContext::Instance().Engine->SetTitle(room.ShortDescription);
    // Describe(false) lets a room already visited skip its long description.
    room.Describe(false);
}

bool PlayerActor::OnGo()
{
    // This is reached for "go" with no direction. It always answers true.
    Say("Please also tell me which way would you like to proceed?");
    return true;
}

void PlayerActor::OnExits()
{
    // A location that is not a Room, or no location at all, gives the fixed "no exits" line.
    auto* room = dynamic_cast<Room*>(Location);
    if (room == nullptr) {
        Say("You don't any exits from here.");
        return;
    }

    std::vector<std::string> names;
    for (const auto& [direction, exit] : room->Exits) {
        // Secret and silent exits are left out, so the list can be empty even when the room has
        // exits.
        if (exit.IsSecret() || exit.IsSilent()) continue;
        names.emplace_back(DirectionName(direction));
    }
    // Sorted by the plain names, before the colour tags go round them.
    std::ranges::sort(names);
    for (std::string& name : names) name = Highlighted(name);

    // An empty list produces no message at all.
    if (names.empty()) return;
    if (names.size() == 1) {
        Say("The only exit you see is " + names[0]);
        return;
    }
    // For example, exits north and east are sorted to east and north and give "You see two exits,
    // " followed by the joined list. Three or more exits use "several".
    Say((names.size() == 2 ? "You see two exits, " : "You see several exits, ") +
        JoinEnglishList(names));
}

void PlayerActor::OnWait() { Say("Time passes."); }

void PlayerActor::OnInventory()
{
    // Contents may be absent or present but empty; both give the same line.
    if (!Contents || Contents->empty()) {
        Say("You are not carrying anything.");
        return;
    }
    Say("You are carrying:");
    for (Item* item : *Contents) {
        auto* wearable = dynamic_cast<Wearable*>(item);
        const bool worn = wearable != nullptr && IsWorn(*wearable);
        // Each carried item gets its own line with its indefinite description. A wearable the
        // player IsWorn reports gets " (worn)" appended.
        Say("- " + item->ADesc() + (worn ? " (worn)" : ""));
    }
}

bool PlayerActor::OnLook()
{
    // The full description is forced with true, even in a visited room. With no location nothing
    // is said, yet true is returned.
    if (Location != nullptr) Location->Describe(true);
    return true;
}

// The checks run in this order: the location is a Room; the room's CanLeave passes (else the room
// gives its own reason); an exit exists in that direction; its destination is found as a Room;
// that room's CanEnter passes.
void PlayerActor::Move(RoomDirections direction)
{
    auto* room = dynamic_cast<Room*>(Location);
    if (room == nullptr) {
        Say(GameMessages::YouCannotGoThatWay);
        return;
    }
    if (!room->CanLeave(direction)) {
        room->SayCannotLeaveReason(direction);
        return;
    }
    // A room that overrides CanLeave may allow a direction it has no exit for.
    const Room::RoomExit* exit = room->Exits.Find(direction);
    Room* destination = exit == nullptr ? nullptr : GameState().Find<Room>(exit->DestinationId);
    if (destination == nullptr) {
        Say(GameMessages::YouCannotGoThatWay);
        return;
    }
    // A refusal from CanEnter returns silently; the destination room must give its own reason.
    if (!destination->CanEnter()) return;
    Enter(*destination, direction);
}

bool PlayerActor::IsMovementVerb(int32_t verb) { return FindDirectionVerb(verb) != nullptr; }

bool PlayerActor::HandleMovement(int32_t verb)
{
    // The table is searched again here, so a non-direction verb returns false without moving.
    const DirectionVerb* entry = FindDirectionVerb(verb);
    if (entry == nullptr) return false;
    Move(entry->Direction);
    return true;
}

// This takes the same path as a typed direction, with all the same refusals and messages.
void PlayerActor::MakePlayerMove(RoomDirections direction) { Move(direction); }

}  // namespace FablewrightEngine
