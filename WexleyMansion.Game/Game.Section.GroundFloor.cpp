// The builder of the mansion's ground floor; its rooms, objects and people join as they are
// written.
#include "WexleyMansion.Game/Game.h"

#include "FablewrightEngine/GameState.h"

namespace WexleyMansion::Game {

void Game::InitializeGroundFloor(FablewrightEngine::GameState&) {}

}  // namespace WexleyMansion::Game
