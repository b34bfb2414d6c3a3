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
    if (runner->HasDialog()) {
        // The numbers are only for choosing; the log keeps what was said, not the menu.
        for (const auto& [number, text] : runner->CurrentOptions()) {
            engine.Screen->WriteLine(fmt::format("{0}. {1}", number, text));
        }
        engine.Screen->WriteLine("");
    }
    if (runner->HasExited) {
        engine.SetParseMode(EngineParseMode::Normal);
        if (countTurnOnExit) engine.AfterPlayerAction();
    }
}

}  // namespace

void Engine::StartDialog(ActorDialog* dialog)
{
    // An actor without a script has nothing to say; the engine stays as it is.
    if (dialog == nullptr) return;
    CurrentDialog = std::make_unique<EngineDialogRunner>(*dialog);
    SetParseMode(EngineParseMode::Dialog);
    RunCurrentDialog(*this, false);
}

void Engine::RunDialog() { RunCurrentDialog(*this, true); }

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
