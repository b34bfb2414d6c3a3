// The process-wide context through which the engine and the game reach each other.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace FablewrightEngine {

class GameDictionary;
class ICommandParser;
class GameState;
class IGameLib;
class Engine;

class GameContext {
public:
    using ClockFunction = std::function<std::chrono::system_clock::time_point()>;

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
    // The current UTC time for play time and log names; tests fix it.
    ClockFunction Clock;
    // Clock's time, or the system's when no clock is set.
    std::chrono::system_clock::time_point Now() const;

    // Replaces the game state by a new, empty one.
    void Reset();

    // Tests only: a fresh dictionary, parser and game state, no game or engine, and the system
    // clock, so each test starts from an empty vocabulary.
    void ResetForTests();
};

}  // namespace FablewrightEngine
