// The process-wide context through which the engine and the game reach each other.
#pragma once

#include <memory>

namespace FablewrightEngine {

class GameDictionary;
class ICommandParser;
class GameState;
class IGameLib;
class Engine;

class GameContext {
public:
    // Created on first use and never replaced.
    static GameContext& Instance();

    GameContext();
    ~GameContext();
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    std::unique_ptr<FablewrightEngine::GameDictionary> Dictionary;
    std::unique_ptr<FablewrightEngine::ICommandParser> Parser;
    std::unique_ptr<FablewrightEngine::GameState> GameState;
    FablewrightEngine::IGameLib* Game = nullptr;
    FablewrightEngine::Engine* Engine = nullptr;

    // Replaces the game state by a new, empty one.
    void Reset();

    // Tests only: a fresh dictionary, parser and game state, and no game or engine, so each
    // test starts from an empty vocabulary.
    void ResetForTests();
};

}
