// The process-wide context through which the engine and the game reach each other.
#include "FablewrightEngine/GameContext.h"

#include "FablewrightEngine/Commands/EnglishCommandParser.h"
#include "FablewrightEngine/Commands/GameDictionary.h"
#include "FablewrightEngine/GameState.h"

namespace FablewrightEngine {

GameContext& GameContext::Instance()
{
    static GameContext instance;
    return instance;
}

GameContext::GameContext()
    : Dictionary(std::make_unique<GameDictionary>()),
      Parser(std::make_unique<EnglishCommandParser>()),
      GameState(std::make_unique<FablewrightEngine::GameState>(*this))
{
}

// The game state goes first: its objects may still reach the dictionary as they go.
GameContext::~GameContext() { GameState.reset(); }

std::chrono::system_clock::time_point GameContext::Now() const
{
    return Clock ? Clock() : std::chrono::system_clock::now();
}

void GameContext::Reset() { GameState = std::make_unique<FablewrightEngine::GameState>(*this); }

void GameContext::ResetForTests()
{
    GameState.reset();
    Game = nullptr;
    Engine = nullptr;
    Clock = nullptr;
    GameDictionary::ResetProcessWideStateForTests();
    Dictionary = std::make_unique<GameDictionary>();
    Parser = std::make_unique<EnglishCommandParser>();
    GameState = std::make_unique<FablewrightEngine::GameState>(*this);
}

}  // namespace FablewrightEngine
