// Keys.
#include "FablewrightEngine/GameEntities/Key.h"

#include <utility>

#include "FablewrightEngine/GameEntities/Door.h"

namespace FablewrightEngine {

// The flags are left as Item sets them, so a key is portable unless a game changes it.
Key::Key(std::string internalId) : Item(std::move(internalId)) {}

bool Key::OnUseWith(Item& indirectObject)
{
    // Only a Door target is handled, and the door's own unlock answer is returned. Any other
    // target gets a refusal and true.
    if (auto* door = dynamic_cast<Door*>(&indirectObject)) return door->OnUnlockWith(*this);
    Say("I don't know how to do that.");
    return true;
}

}  // namespace FablewrightEngine
