// The builder of the mansion's cellar; its rooms, objects and people join as they are written.
#include "WexleyMansion.Game/Game.h"

#include "FablewrightEngine/GameState.h"

namespace WexleyMansion::Game {

void Game::InitializeCellar(FablewrightEngine::GameState&) {}

}  // namespace WexleyMansion::Game
