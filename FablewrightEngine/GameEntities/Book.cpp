// Portable readable objects.
#include "FablewrightEngine/GameEntities/Book.h"

#include <utility>

namespace FablewrightEngine {

// Passes the id through unchanged; all changes to the flags come after ReadableProp has set its
// own.
Book::Book(std::string internalId) : ReadableProp(std::move(internalId))
{
    // Clears only Fixed and Silent, keeping ReadableProp's other flags, so a book can be carried
    // and is listed.
    Flags &= ~(ItemFlags::Fixed | ItemFlags::Silent);
}

}  // namespace FablewrightEngine
