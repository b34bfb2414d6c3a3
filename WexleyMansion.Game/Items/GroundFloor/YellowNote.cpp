// The yellow note's texts and the point for reading it the first time.
#include "WexleyMansion.Game/Items/GroundFloor/YellowNote.h"

#include "FablewrightEngine/GameState.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

YellowNote::YellowNote() : ReadableProp(ClassName)
{
    ShortDescription = "yellow post-it note";
    LongDescription = "A yellow post-it note with something written on it.";
    // The code must stay the one the fuse box's keypad accepts.
    ReadDescription = "\"For servicemen: code for circuit breaker box is 305762.\"";
    Flags |= ItemFlags::Useless;
}

bool YellowNote::OnRead()
{
    ReadableProp::OnRead();
    if (!HasItemFlag("IsRead")) {
        SetItemFlag("IsRead");
        GameState().AddScore(1);
    }
    return true;
}

}  // namespace WexleyMansion::Game
