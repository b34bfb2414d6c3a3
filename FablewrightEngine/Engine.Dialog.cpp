// The engine's conversation mode: starting a dialog, running it and reading the chosen option.
#include "FablewrightEngine/Engine.h"

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>

#include "FablewrightEngine/EngineDialogRunner.h"
#include "FablewrightEngine/Services/IScreenService.h"
#include "FablewrightEngine/Utils/StringExtensions.h"

namespace FablewrightEngine {

namespace {

// When the run that starts a conversation already exits, the talk command that started it
// counts the conversation's one turn itself, so that run must not count another.
void RunCurrentDialog(Engine& engine, bool countTurnOnExit)
{
    EngineDialogRunner* runner = engine.CurrentDialog.get();
    if (runner == nullptr) return;
    runner->RunOnce();
    // Game code the script triggered may have started another conversation, ended the game or
    // replaced the world. Whatever took over has set the mode; this run shows nothing more.
    const bool taken =
        engine.CurrentDialog.get() != runner || engine.ParseMode() != EngineParseMode::Dialog;
    if (!taken && runner->HasDialog()) {
        // The numbers are only for choosing; the log keeps what was said, not the menu.
        for (const auto& [number, text] : runner->CurrentOptions()) {
            engine.Screen->WriteLine(fmt::format("{0}. {1}", number, text));
        }
        engine.Screen->WriteLine("");
    }
    if (!taken && runner->HasExited) engine.SetParseMode(EngineParseMode::Normal);
    // A conversation that took over and still waits for a choice counts the turn when it ends.
    if (countTurnOnExit && engine.ParseMode() != EngineParseMode::Dialog) {
        engine.AfterPlayerAction();
    }
}

}  // namespace

void Engine::StartDialog(ActorDialog* dialog)
{
    // An actor without a script has nothing to say; the engine stays as it is.
    if (dialog == nullptr) return;
    const KeepRetired keep(*this);
    // Game code run by a conversation may start another one: the runner it replaces is still
    // running below us.
    if (CurrentDialog) retiredDialogs.push_back(std::move(CurrentDialog));
    CurrentDialog = std::make_unique<EngineDialogRunner>(*dialog);
    SetParseMode(EngineParseMode::Dialog);
    RunCurrentDialog(*this, false);
}

void Engine::RunDialog()
{
    const KeepRetired keep(*this);
    RunCurrentDialog(*this, true);
}

void Engine::ParseDialogInput(const std::string& input)
{
    const std::optional<int32_t> number = StringExtensions::TryParseInt32(input);
    if (number && CurrentDialog && CurrentDialog->ProcessSelection(*number)) {
        RunDialog();
        return;
    }
    Say("Please select a number from the selection presented.");
}

}  // namespace FablewrightEngine
