// Runs one conversation: an actor's dialog script, from one choice of the player to the next.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "FablewrightEngine/Dialog/DialogInstruction.h"

namespace FablewrightEngine {

class ActorDialog;

class EngineDialogRunner {
public:
    // A script that jumps among its own instructions forever would hang the game; a run that
    // takes more instructions than this raises an error instead. Real scripts need a few dozen;
    // a loop that speaks floods the screen with every line it says before it is stopped.
    static constexpr int32_t MaxInstructionsPerRun = 1000;

    // Every conversation starts at the script's first section.
    explicit EngineDialogRunner(ActorDialog& dialog);

    // Options are on offer and the script has not exited.
    bool HasDialog() const;
    // Set by an exit instruction; never cleared.
    bool HasExited = false;
    // The offered options' texts by number, ascending.
    std::map<int32_t, std::string> CurrentOptions() const;

    // Runs the script from the cursor to the end of the section it comes to, collecting the
    // options on offer. A trigger whose answer takes the engine out of this conversation ends
    // the run at once.
    void RunOnce();
    // False when no option has that number; otherwise says the option and moves to its target.
    bool ProcessSelection(int32_t selection);

private:
    bool IsOffered(const DialogInstruction& option) const;
    // This runner is the engine's conversation under way, and the engine still in dialog mode.
    bool IsEnginesConversation() const;

    ActorDialog& dialog;
    std::map<int32_t, DialogInstruction> dialogOptions;
};

}  // namespace FablewrightEngine
