// A table of command handlers by verb id.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "FablewrightEngine/Commands/CommandContext.h"

namespace FablewrightEngine {

class CommandHandler {
public:
    using Handler = std::function<void(const CommandContext&)>;

    CommandHandler() = default;
    virtual ~CommandHandler() = default;
    CommandHandler(const CommandHandler&) = delete;
    CommandHandler& operator=(const CommandHandler&) = delete;

    const std::unordered_map<int32_t, Handler>& OnCommand() const { return onCommand; }

    // Runs the handler registered for the verb. A registered handler always counts as having
    // taken the command, whatever it did.
    virtual bool Execute(int32_t verb, const CommandContext& cmdContext);
    // Replaces an earlier handler of the same verb.
    virtual void RegisterHandler(int32_t verbid, Handler handler);

private:
    std::unordered_map<int32_t, Handler> onCommand;
};

}  // namespace FablewrightEngine
