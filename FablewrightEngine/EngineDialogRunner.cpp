// The conversation runner: walks a dialog script's instructions, keeps the game flags it names,
// lets the actor speak and react, and offers the player's options.
#include "FablewrightEngine/EngineDialogRunner.h"

#include <fmt/format.h>

#include <string>

#include "FablewrightEngine/Dialog/ActorDialog.h"
#include "FablewrightEngine/Engine.h"
#include "FablewrightEngine/GameContext.h"
#include "FablewrightEngine/GameEntities/Actor.h"
#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/Utils/Errors.h"

namespace FablewrightEngine {

namespace {

GameState& CurrentGameState() { return *GameContext::Instance().GameState; }

Actor& Speaker(const ActorDialog& dialog)
{
    // A script that was never given to an actor has nobody to speak its lines.
    if (dialog.Actor == nullptr) throw InvalidOperationError("The dialog belongs to no actor");
    return *dialog.Actor;
}

Engine& RunningEngine()
{
    Engine* engine = GameContext::Instance().Engine;
    if (engine == nullptr) throw InvalidOperationError("A conversation needs a running engine");
    return *engine;
}

void Say(const std::string& text) { RunningEngine().Say(text); }

}  // namespace

EngineDialogRunner::EngineDialogRunner(ActorDialog& dialog) : dialog(dialog) { dialog.Restart(); }

bool EngineDialogRunner::HasDialog() const { return !HasExited && !dialogOptions.empty(); }

std::map<int32_t, std::string> EngineDialogRunner::CurrentOptions() const
{
    std::map<int32_t, std::string> options;
    for (const auto& [number, option] : dialogOptions) options.emplace(number, option.Lines);
    return options;
}

bool EngineDialogRunner::IsEnginesConversation() const
{
    const Engine& engine = RunningEngine();
    return engine.CurrentDialog.get() == this && engine.ParseMode() == EngineParseMode::Dialog;
}

bool EngineDialogRunner::IsOffered(const DialogInstruction& option) const
{
    const GameState& state = CurrentGameState();
    switch (option.Conditional) {
        case DialogInstructionConditional::IfTrue:
            return state.HasGameFlag(option.Flag);
        case DialogInstructionConditional::IfFalse:
            return !state.HasGameFlag(option.Flag);
        case DialogInstructionConditional::Once:
            return !state.HasGameFlag(option.SelfName);
        case DialogInstructionConditional::NoConditions:
            return true;
    }
    return true;
}

void EngineDialogRunner::RunOnce()
{
    dialogOptions.clear();
    int32_t nextOption = 1;
    int32_t executed = 0;
    for (;;) {
        if (++executed > MaxInstructionsPerRun) {
            throw InvalidOperationError(fmt::format(
                "Dialog ran {0} instructions without waiting for the player; section {1} loops",
                MaxInstructionsPerRun, dialog.CurrentSection));
        }
        // Copied: the actor's reactions below run game code while we still need the fields.
        const DialogInstruction instruction = dialog.CurrentInstruction();
        GameState& state = CurrentGameState();
        switch (instruction.Type) {
            case DialogInstructionType::If:
                if (!state.HasGameFlag(instruction.Flag)) {
                    dialog.NextSection();
                    continue;
                }
                break;
            case DialogInstructionType::IfNot:
                if (state.HasGameFlag(instruction.Flag)) {
                    dialog.NextSection();
                    continue;
                }
                break;
            case DialogInstructionType::Set:
                state.SetGameFlag(instruction.Flag);
                break;
            case DialogInstructionType::Unset:
                state.UnsetGameFlag(instruction.Flag);
                break;
            case DialogInstructionType::PlayerSay:
                if (IsOffered(instruction)) dialogOptions.emplace(nextOption++, instruction);
                break;
            case DialogInstructionType::ActorSays:
                Speaker(dialog).SayAsActor(instruction.Lines);
                break;
            case DialogInstructionType::Goto:
                dialog.Goto(instruction.Goto);
                continue;
            // The rest of the section still runs; the conversation ends after this run.
            case DialogInstructionType::ExitDialog:
                HasExited = true;
                break;
            case DialogInstructionType::Trigger:
                Speaker(dialog).OnEvent(instruction.EventName);
                // The actor's answer may have started another conversation, ended the game or
                // replaced the world; this conversation is then over and says no more.
                if (!IsEnginesConversation()) return;
                break;
            case DialogInstructionType::Unknown:
                break;
        }
        // Only a failed guard leads into the next section; the end of a section ends the run.
        if (!dialog.NextInstruction()) return;
    }
}

bool EngineDialogRunner::ProcessSelection(int32_t selection)
{
    const auto chosen = dialogOptions.find(selection);
    if (chosen == dialogOptions.end()) return false;
    const DialogInstruction option = chosen->second;
    Say("{yellow}You say:{} " + option.Lines);
    Say("");
    if (option.Conditional == DialogInstructionConditional::Once) {
        CurrentGameState().SetGameFlag(option.SelfName);
    }
    if (option.Goto.empty()) {
        throw InvalidOperationError(
            "Operation is not valid due to the current state of the object.");
    }
    dialog.Goto(option.Goto);
    return true;
}

}  // namespace FablewrightEngine
