// How the engine resolves a parsed command to objects and executes it.
#include "FablewrightEngine/Engine.h"

#include <vector>

#include "FablewrightEngine/Commands/ParsedCommand.h"

namespace FablewrightEngine {

bool Engine::ProcessParsedCommand(const ParsedCommand&) { return false; }

std::vector<Item*> Engine::FindObjects(int32_t, const std::vector<int32_t>&) { return {}; }

std::vector<Item*> Engine::FindContainedObjects(Container*, int32_t, const std::vector<int32_t>&)
{
    return {};
}

std::vector<Item*> Engine::FindCommonTargets(Container*, int32_t, const std::vector<int32_t>&)
{
    return {};
}

void Engine::HandleMultipleObjects(const std::vector<Item*>&, const ParsedCommand&, bool) {}

void Engine::ParseMultiTargetCorrection(const std::string&) {}

void Engine::ExecuteCommand(const ParsedCommand&, CommandContext&, bool& playerActionExecuted)
{
    playerActionExecuted = false;
}

void Engine::AfterPlayerAction() {}

void Engine::Update() {}

}  // namespace FablewrightEngine
