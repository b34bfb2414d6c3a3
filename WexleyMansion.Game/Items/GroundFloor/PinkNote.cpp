// The pink note's texts.
#include "WexleyMansion.Game/Items/GroundFloor/PinkNote.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

PinkNote::PinkNote() : ReadableProp(ClassName)
{
    ShortDescription = "pink post-it note";
    LongDescription = "A pink post-it note with something written on it.";
    // Reading shows this text, and the escaped quotes print the note's words inside quotation
    // marks.
    ReadDescription = "\"Please don't take books out of the library! Thank you! /Lord Wexley\"";
    // The |= adds Useless and keeps any flags ReadableProp already set.
    Flags |= ItemFlags::Useless;
}

}  // namespace WexleyMansion::Game
