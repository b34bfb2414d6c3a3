// The engine's own commands (help, about, score, quit, restart, pull) and the end of the game.
#include "FablewrightEngine/Engine.h"

#include <cstdint>
#include <string>

#include "FablewrightEngine/GameContext.h"
#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/IGameLib.h"

#ifndef FW_ENGINE_CREDIT
#error "FW_ENGINE_CREDIT must name the engine and its version for the about text"
#endif

namespace FablewrightEngine {

namespace {

// The markup is joined by hand: a colour tag must never reach a formatter. Appending to one
// string, rather than prepending a literal to a temporary, also keeps g++ 12 at -O3 from a
// false overlapping-copy warning.
void AppendYellow(std::string& text, int64_t value)
{
    text += "{yellow}";
    text += std::to_string(value);
    text += "{}";
}

}  // namespace

void Engine::OnQuit(const CommandContext&)
{
    Say("Are you sure you wish to quit the game? (Did you remember to {yellow}save{} your "
        "progress?) Answer yes or no please!");
    YesAction = [this] { IsEngineRunning = false; };
    SetParseMode(EngineParseMode::YesNo);
}

void Engine::OnAbout(const CommandContext&)
{
    const IGameLib& game = *context->Game;
    Say("{white}" + game.Title() + "{}");
    Say(game.Version());
    Say(game.Copyright());
    Say(FW_ENGINE_CREDIT);
}

void Engine::OnScore(const CommandContext&)
{
    const GameState& state = *context->GameState;
    // The line breaks and tabs only lay out the source; the screen joins the three lines.
    std::string achieved = "You have achieved ";
    AppendYellow(achieved, state.CurrentScore);
    achieved += " out\n\t\t\t\t\tof ";
    AppendYellow(achieved, state.MaxScore);
    achieved += " points\n\t\t\t\t\tduring ";
    AppendYellow(achieved, state.CurrentTurn);
    achieved += " turns.";
    Say(achieved);

    const int64_t elapsed = state.GetElapsed();
    const struct {
        int64_t count;
        const char* unit;
    } parts[] = {
        {elapsed / 86400, "days"},
        {elapsed / 3600 % 24, "hours"},
        {elapsed / 60 % 60, "minutes"},
        {elapsed % 60, "seconds"},
    };
    std::string played = "You have been playing for";
    for (const auto& part : parts) {
        if (part.count <= 0) continue;
        played += ' ';
        AppendYellow(played, part.count);
        played += ' ';
        played += part.unit;
    }
    played += '.';
    Say(played);
}

void Engine::OnPull(const CommandContext&) { Say("What do you want to pull?"); }

void Engine::OnHelp(const CommandContext& obj)
{
    const OrderedMap<std::string, std::string>& topics = context->Game->HelpTopics();
    if (!obj.HelpTopic) {
        // The general help is part of every game's contract.
        Say(topics.At(""));
        return;
    }
    if (const std::string* text = topics.Find(*obj.HelpTopic)) {
        Say(*text);
        return;
    }
    Say("Could not find help topic {red}" + *obj.HelpTopic +
        "{} - try typing {yellow}help{} without arguments, and look for possible topics there.");
}

void Engine::OnRestart(const CommandContext&)
{
    Say("You will lose any current progress. Are you sure to wish to restart from the "
        "beginning? (yes/no)");
    YesAction = [this] {
        Say("{yellow}Restart game ...{}");
        Say("");
        ResetGame();
        StartNewGame(false);
    };
    SetParseMode(EngineParseMode::YesNo);
}

void Engine::TheEnd()
{
    Say(context->Game->Epilogue());
    Say("");
    OnScore(CommandContext{});
    Say("");
    Say("Press ENTER to exit the game.");
    ReturnAction = [this] { IsEngineRunning = false; };
    SetParseMode(EngineParseMode::WaitForReturn);
}

}  // namespace FablewrightEngine
