// The story engine: builds the world, takes every input of the player by input mode, shows
// texts, the prompts and the window title, and runs the engine's own commands.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FablewrightEngine/Commands/CommandContext.h"
#include "FablewrightEngine/Commands/CommandHandler.h"
#include "FablewrightEngine/EngineParseMode.h"

namespace FablewrightEngine {

class ActorDialog;
class Container;
class EngineDialogRunner;
class GameContext;
class GameState;
class GameStateData;
class IDebugService;
class IGameLib;
class IScreenService;
class Item;
class VerbFilters;
struct ParsedCommand;

class Engine : public CommandHandler {
public:
    Engine(IGameLib& game, IScreenService& screen, IDebugService* debug);
    ~Engine() override;

    static std::unique_ptr<Engine> Create(IGameLib& game, IScreenService& screen,
                                          IDebugService* debug);

    // True from construction until quit is confirmed, the game has ended, or StopGame.
    bool IsEngineRunning = false;
    GameContext& Context() const { return *context; }
    // Where every text goes; never null.
    IScreenService* Screen = nullptr;
    // The debug log, or nullptr when the program runs without one.
    IDebugService* Debug() const { return debug; }
    // The conversation under way, if any; it points into the current world.
    std::unique_ptr<EngineDialogRunner> CurrentDialog;
    EngineParseMode ParseMode() const { return parseMode; }
    // Also turns the screen's single-key input on exactly for Dialog.
    void SetParseMode(EngineParseMode mode);
    // What a yes to the open yes/no question does.
    std::function<void()> YesAction;
    // What the input after the end of the game does.
    std::function<void()> ReturnAction;
    // The command waiting for the answer to the question which object was meant.
    std::unique_ptr<ParsedCommand> PreviousParsedCommand;
    // Called with every input that is acted on.
    std::function<void(const std::string&)> InputReceived;

    // Start-up and the world.
    void InitializeGame();
    void ResetGame();
    void StartNewGame(bool prompt);

    // Input by mode, then the prompt of the mode it leaves.
    void ProcessInput(const std::optional<std::string>& input);
    void ParseYesNo(const std::string& input);
    void SetNormalParseMode();
    bool ParsePlayerInput(const std::string& input);

    // Output.
    void Say(const std::string& str);
    void SetTitle(const std::string& str);
    void UpdateTitle();
    void StopGame();

    // Command resolution and execution.
    bool ProcessParsedCommand(const ParsedCommand& parsedCommand);
    std::vector<Item*> FindObjects(int32_t noun, const std::vector<int32_t>& adjectives);
    std::vector<Item*> FindContainedObjects(Container* container, int32_t noun,
                                            const std::vector<int32_t>& adjectives);
    std::vector<Item*> FindCommonTargets(Container* location, int32_t noun,
                                         const std::vector<int32_t>& adjectives);
    void HandleMultipleObjects(const std::vector<Item*>& foundObjects,
                               const ParsedCommand& parsedCommand, bool isIndirectObject);
    void ParseMultiTargetCorrection(const std::string& input);
    void ExecuteCommand(const ParsedCommand& parsedCommand, CommandContext& commandctx,
                        bool& playerActionExecuted);
    void AfterPlayerAction();
    void Update();

    // The engine's own commands and the end of the game.
    void OnQuit(const CommandContext& obj);
    void OnAbout(const CommandContext& obj);
    void OnScore(const CommandContext& obj);
    void OnPull(const CommandContext& obj);
    void OnHelp(const CommandContext& obj);
    void OnRestart(const CommandContext& obj);
    void TheEnd();

    // Saved games.
    void OnSave(const CommandContext& obj);
    void OnLoad(const CommandContext& obj);
    static bool IsValidSaveName(const std::string& n);
    static bool IsSavedGame(const std::string& n);
    void RestoreSavedGame(const std::string& savenameWithoutExtension, bool invokedAsCommand);
    void RestoreGameState(const GameStateData& saveData);

    // Conversations.
    void StartDialog(ActorDialog* dialog);
    void RunDialog();
    void ParseDialogInput(const std::string& input);

private:
    // While one lives, what a restart, a restore or a new conversation replaces is kept; the
    // outermost one drops it. Held by every input and every conversation run.
    class KeepRetired {
    public:
        explicit KeepRetired(Engine& engine);
        ~KeepRetired();
        KeepRetired(const KeepRetired&) = delete;
        KeepRetired& operator=(const KeepRetired&) = delete;

    private:
        Engine& engine;
    };

    void ActOnInput(const std::string& input);
    void ShowPromptOfMode();
    void DropRetired();

    GameContext* context = nullptr;
    IDebugService* debug = nullptr;
    EngineParseMode parseMode = EngineParseMode::Normal;
    std::unique_ptr<VerbFilters> verbFilters;
    // Game states and conversations replaced while an input is handled or a conversation runs;
    // a handler of the old world, or the old runner itself, may still be on the stack, so they
    // are dropped only when the outermost KeepRetired ends.
    std::vector<std::unique_ptr<GameState>> retiredStates;
    std::vector<std::unique_ptr<EngineDialogRunner>> retiredDialogs;
    // Inputs and conversation runs under way (a conversation may run outside an input).
    int processInputDepth = 0;
};

}  // namespace FablewrightEngine
