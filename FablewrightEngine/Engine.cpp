// The engine's core: construction, building the world, input by mode, prompts, yes/no
// questions, text output, the window title and stopping.
#include "FablewrightEngine/Engine.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "FablewrightEngine/Commands/AllVerbs.h"
#include "FablewrightEngine/Commands/GameDictionary.h"
#include "FablewrightEngine/Commands/ICommandParser.h"
#include "FablewrightEngine/Commands/ParsedCommand.h"
#include "FablewrightEngine/EngineDialogRunner.h"
#include "FablewrightEngine/Filters/VerbFilters.h"
#include "FablewrightEngine/GameContext.h"
#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "FablewrightEngine/GameEntities/Room.h"
#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/IGameLib.h"
#include "FablewrightEngine/Services/IDebugService.h"
#include "FablewrightEngine/Services/IScreenService.h"
#include "FablewrightEngine/Utils/StringExtensions.h"

#ifndef FW_CONTACT_ADDRESS
#error "FW_CONTACT_ADDRESS must name the address shown when an unhandled error occurs"
#endif

namespace FablewrightEngine {

namespace {

// The debug log helps to find faults; it is never a reason to stop the game. A record that
// cannot be written is reported once, on the screen alone (the log cannot hold its own
// failure), and the log is dropped.
template <typename Record>
void WriteToDebugLog(IDebugService*& debug, IScreenService& screen, const Record& record)
{
    if (debug == nullptr) return;
    try {
        record(*debug);
    } catch (const std::exception& error) {
        debug = nullptr;
        screen.WriteLine("{red}" + std::string(error.what()) +
                         ". The game goes on without a debug log.{}");
    }
}

}  // namespace

Engine::Engine(IGameLib& game, IScreenService& screen, IDebugService* debug)
{
    IsEngineRunning = true;
    Screen = &screen;
    this->debug = debug;
    context = &GameContext::Instance();
    context->Game = &game;
    context->Engine = this;
    try {
        // The parser reads the game's help topics, and the filters read the verb ids the
        // parser registers, so the order matters.
        context->Parser->Initialize(*context);
        verbFilters = std::make_unique<VerbFilters>();
        InitializeGame();
    } catch (...) {
        context->Engine = nullptr;
        throw;
    }
    RegisterHandler(AllVerbs::Quit, [this](const CommandContext& obj) { OnQuit(obj); });
    RegisterHandler(AllVerbs::About, [this](const CommandContext& obj) { OnAbout(obj); });
    RegisterHandler(AllVerbs::Score, [this](const CommandContext& obj) { OnScore(obj); });
    RegisterHandler(AllVerbs::Pull, [this](const CommandContext& obj) { OnPull(obj); });
    RegisterHandler(AllVerbs::Help, [this](const CommandContext& obj) { OnHelp(obj); });
    RegisterHandler(AllVerbs::Save, [this](const CommandContext& obj) { OnSave(obj); });
    RegisterHandler(AllVerbs::Load, [this](const CommandContext& obj) { OnLoad(obj); });
    RegisterHandler(AllVerbs::Restart, [this](const CommandContext& obj) { OnRestart(obj); });
}

Engine::~Engine()
{
    if (context->Engine == this) context->Engine = nullptr;
}

std::unique_ptr<Engine> Engine::Create(IGameLib& game, IScreenService& screen, IDebugService* debug)
{
    return std::make_unique<Engine>(game, screen, debug);
}

void Engine::SetParseMode(EngineParseMode mode)
{
    parseMode = mode;
    Screen->SetSingleDigitInput(mode == EngineParseMode::Dialog);
}

void Engine::InitializeGame()
{
    FablewrightEngine::GameState& state = *context->GameState;
    context->Game->Initialize(state);
    state.SetupDoors();
    state.MaxScore = context->Game->MaxScore();
    state.SetupPlayer();
    state.SetupTimeCounter();
}

void Engine::ResetGame()
{
    // The conversation points into the old world.
    if (CurrentDialog) retiredDialogs.push_back(std::move(CurrentDialog));
    retiredStates.push_back(std::move(context->GameState));
    context->GameState = std::make_unique<FablewrightEngine::GameState>(*context);
    // Outside an input nothing of the old world can be on the stack.
    if (processInputDepth == 0) DropRetired();
    InitializeGame();
}

void Engine::DropRetired()
{
    retiredDialogs.clear();
    retiredStates.clear();
}

Engine::KeepRetired::KeepRetired(Engine& engine) : engine(engine) { ++engine.processInputDepth; }

Engine::KeepRetired::~KeepRetired()
{
    if (--engine.processInputDepth == 0) engine.DropRetired();
}

void Engine::StartNewGame(bool prompt)
{
    Say(context->Game->Introduction());
    Say("");
    context->GameState->PutPlayerInStartLocation();
    if (prompt) Screen->ShowPrompt();
}

void Engine::ProcessInput(const std::optional<std::string>& input)
{
    // A handler of a world that a restart or restore replaced may still be running below us;
    // the replaced world goes only once the outermost input is done.
    const KeepRetired keep(*this);

    const bool blank = !input || StringExtensions::IsNullOrWhiteSpace(*input);
    if (!blank || parseMode == EngineParseMode::WaitForReturn) {
        const std::string text = input.value_or(std::string());
        try {
            ActOnInput(text);
        } catch (const std::exception& error) {
            if (debug != nullptr) {
                WriteToDebugLog(debug, *Screen,
                                [&](IDebugService& log) { log.OnException(error); });
                Say("{red}An unhandled error occured. Could you please send error logs to " +
                    std::string(FW_CONTACT_ADDRESS) + " - thank you!{}");
            }
            throw;
        }
    }
    ShowPromptOfMode();
}

void Engine::ActOnInput(const std::string& input)
{
    WriteToDebugLog(debug, *Screen, [&](IDebugService& log) { log.OnParseCommand(input); });
    if (InputReceived) InputReceived(input);
    switch (parseMode) {
        case EngineParseMode::Normal:
            ParsePlayerInput(input);
            break;
        case EngineParseMode::MultiTargetObject:
        case EngineParseMode::MultiTargetIndirectObject:
            ParseMultiTargetCorrection(input);
            break;
        case EngineParseMode::Dialog:
            ParseDialogInput(input);
            break;
        case EngineParseMode::YesNo:
            ParseYesNo(input);
            break;
        case EngineParseMode::WaitForReturn: {
            SetParseMode(EngineParseMode::Normal);
            // The action may set a new one.
            const std::function<void()> action = ReturnAction;
            if (action) action();
            break;
        }
    }
}

void Engine::ShowPromptOfMode()
{
    if (!IsEngineRunning) return;
    switch (parseMode) {
        case EngineParseMode::Dialog:
        case EngineParseMode::WaitForReturn:
            break;
        case EngineParseMode::YesNo:
            Screen->ShowQuestionPrompt();
            break;
        case EngineParseMode::Normal:
        case EngineParseMode::MultiTargetObject:
        case EngineParseMode::MultiTargetIndirectObject:
            Screen->ShowPrompt();
            break;
    }
}

void Engine::ParseYesNo(const std::string& input)
{
    const std::string answer = StringExtensions::ToLower(StringExtensions::Trim(input));
    if (answer == "yes" || answer == "y") {
        // The action may set a new one.
        const std::function<void()> action = YesAction;
        if (action) action();
    } else {
        Say("As you wish.");
    }
    SetParseMode(EngineParseMode::Normal);
}

void Engine::SetNormalParseMode()
{
    SetParseMode(EngineParseMode::Normal);
    PreviousParsedCommand.reset();
}

bool Engine::ParsePlayerInput(const std::string& input)
{
    const std::optional<ParsedCommand> parsed = context->Parser->Parse(*context, input);
    if (!parsed || parsed->Verb == GameDictionary::InvalidWord) {
        Say("I didn't really get that.");
        return false;
    }
    return ProcessParsedCommand(*parsed);
}

void Engine::Say(const std::string& str)
{
    Screen->WriteLine(str);
    WriteToDebugLog(debug, *Screen, [&](IDebugService& log) { log.OnWriteLine(str); });
}

void Engine::SetTitle(const std::string& str)
{
    const FablewrightEngine::GameState& state = *context->GameState;
    Screen->SetTitle(
        fmt::format("{0} - [Score: {1} out of {2}]", str, state.CurrentScore, state.MaxScore));
}

void Engine::UpdateTitle()
{
    const PlayerActor* player = context->GameState->Player;
    // Before the player has entered a room there is no room to name.
    if (player == nullptr || player->Location == nullptr) return;
    SetTitle(player->Location->ShortDescription);
}

void Engine::StopGame()
{
    Say("Ok, bye!");
    IsEngineRunning = false;
}

}  // namespace FablewrightEngine
