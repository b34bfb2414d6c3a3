// Runs one conversation: an actor's dialog script, option by option.
#pragma once

namespace FablewrightEngine {

class EngineDialogRunner {
public:
    virtual ~EngineDialogRunner() = default;
};

}  // namespace FablewrightEngine
