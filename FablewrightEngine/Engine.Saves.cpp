// The engine's save and load commands and the restore of a saved game.
#include "FablewrightEngine/Engine.h"

#include <string>

namespace FablewrightEngine {

void Engine::OnSave(const CommandContext&) {}

void Engine::OnLoad(const CommandContext&) {}

bool Engine::IsValidSaveName(const std::string&) { return false; }

bool Engine::IsSavedGame(const std::string&) { return false; }

void Engine::RestoreSavedGame(const std::string&, bool) {}

void Engine::RestoreGameState(const GameStateData&) {}

}  // namespace FablewrightEngine
