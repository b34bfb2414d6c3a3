// The engine's conversation mode: starting a dialog, running it and reading the chosen option.
#include "FablewrightEngine/Engine.h"

#include <string>

namespace FablewrightEngine {

void Engine::StartDialog(ActorDialog*) {}

void Engine::RunDialog() {}

void Engine::ParseDialogInput(const std::string&) {}

}  // namespace FablewrightEngine
