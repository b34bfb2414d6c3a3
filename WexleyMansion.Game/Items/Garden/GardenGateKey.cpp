// The garden-gate key's texts.
#include "WexleyMansion.Game/Items/Garden/GardenGateKey.h"

namespace WexleyMansion::Game {

GardenGateKey::GardenGateKey() : Key(ClassName)
{
    ShortDescription = "rusty iron key";
    // The {white}...{} tags colour the word garden, the same colour markup the crypt plaques use.
    LongDescription = "A rusty iron key that has the words {white}garden{} edged into it.";
}

}  // namespace WexleyMansion::Game
