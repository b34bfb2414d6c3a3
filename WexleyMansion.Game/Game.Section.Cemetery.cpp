// The builder of the mansion's cemetery; its rooms, objects and people join as they are written.
#include "WexleyMansion.Game/Game.h"

#include "FablewrightEngine/GameState.h"

namespace WexleyMansion::Game {

void Game::InitializeCemetery(FablewrightEngine::GameState&) {}

}  // namespace WexleyMansion::Game
