// The engine's own commands (help, about, score, quit, restart, pull) and the end of the game.
#include "FablewrightEngine/Engine.h"

namespace FablewrightEngine {

void Engine::OnQuit(const CommandContext&) {}

void Engine::OnAbout(const CommandContext&) {}

void Engine::OnScore(const CommandContext&) {}

void Engine::OnPull(const CommandContext&) {}

void Engine::OnHelp(const CommandContext&) {}

void Engine::OnRestart(const CommandContext&) {}

void Engine::TheEnd() {}

}  // namespace FablewrightEngine
