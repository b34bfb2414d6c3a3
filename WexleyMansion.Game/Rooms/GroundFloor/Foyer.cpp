// The foyer: its description, its exits and the butler's guard on the stairs.
#include "WexleyMansion.Game/Rooms/GroundFloor/Foyer.h"

#include "FablewrightEngine/FluentGameDSL/RoomDSL.h"
#include "FablewrightEngine/GameState.h"
#include "WexleyMansion.Game/Actors/Butler.h"
#include "WexleyMansion.Game/Items/GroundFloor/MansionDoor.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/DiningHall.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/GreatHall.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/SittingRoom.h"
#include "WexleyMansion.Game/Rooms/GroundFloor/Terrace.h"
#include "WexleyMansion.Game/Rooms/SecondFloor/SecondFloorLanding.h"

namespace WexleyMansion::Game {

namespace FW = FablewrightEngine;

Foyer::Foyer() : InsideRoom(ClassName)
{
    ShortDescription = "Foyer";
    LongDescription =
        "You are in the foyer of the Wexley Mansion. It is furnished in a simple style, "
        "and the walls are covered with wood panels. A large staircase leads up. The "
        "main entrance is to the north, and there are doors to the east, southeast, "
        "south and west.";
    FW::RoomDSL::OutTo<MansionDoor>(Exits, FW::ExitFlags::Silent);
    FW::RoomDSL::NorthTo<MansionDoor>(Exits);
    FW::RoomDSL::WestTo<DiningHall>(Exits);
    FW::RoomDSL::EastTo<SittingRoom>(Exits);
    FW::RoomDSL::SouthEastTo<GreatHall>(Exits);
    FW::RoomDSL::SouthTo<Terrace>(Exits);
    // Up is the only exit that CanLeave below treats specially.
    FW::RoomDSL::UpTo<SecondFloorLanding>(Exits);
}

// Every direction other than Up, and Up once the "ButlerIsAsleep" flag is set, is left to
// InsideRoom. Otherwise Up is always refused, and the base check is skipped.
bool Foyer::CanLeave(FW::RoomDirections direction)
{
    FW::GameState& state = GameState();
    // For example, north goes to the base at once, and so does up after the butler sleeps.
    if (direction != FW::RoomDirections::Up || state.HasGameFlag("ButlerIsAsleep"))
        return InsideRoom::CanLeave(direction);

    // A Butler must exist in the game state, because the result is dereferenced without a check.
    Butler* butler = state.Find<Butler>();
    // On the first blocked try the butler is elsewhere, so he is moved into the foyer and the
    // longer text plays. On later tries he is already here, so the shorter text plays.
    if (butler->Location != this) {
        butler->Enter(*this, FW::RoomDirections::South);
        Say("The butler runs in front of you and shouts 'Stop!'.\n"
            "He is now blocking your way as he\n"
            "continues: 'You are not allowed to go upstairs!'");
    } else {
        Say("The butler stands in front of you and says 'Stop! You are\n"
            "not allowed to go upstairs!'");
    }
    // Set on every blocked attempt, whichever message was shown.
    state.SetGameFlag("TriedToGoUpstairs");
    return false;
}

void Foyer::SayCannotLeaveReason(FW::RoomDirections direction)
{
    // For Up nothing is printed here, whatever the flags, so the butler's words from CanLeave are
    // not followed by the base message.
    if (direction == FW::RoomDirections::Up) return;
    InsideRoom::SayCannotLeaveReason(direction);
}

}  // namespace WexleyMansion::Game
