// The secret passage lets the player through, from either side, only while the panel is open.
#include "WexleyMansion.Game/Items/SecondFloor/SecretPassage.h"

#include "FablewrightEngine/GameMessages.h"
#include "FablewrightEngine/GameState.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

SecretPassage::SecretPassage() : TravelThroughRoom(ClassName) {}

bool SecretPassage::CanEnter()
{
    if (GameState().HasGameFlag("SecretPassageOpened")) return true;
    Say(GameMessages::YouCannotGoThatWay);
    return false;
}

}  // namespace WexleyMansion::Game
