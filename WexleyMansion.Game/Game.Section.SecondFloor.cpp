// The builder of the mansion's second floor; its rooms, objects and people join as they are
// written.
#include "WexleyMansion.Game/Game.h"

#include "FablewrightEngine/GameState.h"

namespace WexleyMansion::Game {

void Game::InitializeSecondFloor(FablewrightEngine::GameState&) {}

}  // namespace WexleyMansion::Game
