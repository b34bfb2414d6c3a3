// The table of command handlers by verb id.
#include "FablewrightEngine/Commands/CommandHandler.h"

#include <utility>

namespace FablewrightEngine {

bool CommandHandler::Execute(int32_t verb, const CommandContext& cmdContext)
{
    auto found = onCommand.find(verb);
    if (found == onCommand.end()) return false;
    // The handler may register handlers itself; call a copy so the table can change under it.
    Handler handler = found->second;
    if (handler) handler(cmdContext);
    return true;
}

void CommandHandler::RegisterHandler(int32_t verbid, Handler handler)
{
    onCommand.insert_or_assign(verbid, std::move(handler));
}

}  // namespace FablewrightEngine
