// The interface through which the engine reaches the game it runs.
#pragma once

#include <string>

#include "FablewrightEngine/Utils/OrderedMap.h"

namespace FablewrightEngine {

class GameState;

class IGameLib {
public:
    virtual ~IGameLib() = default;

    virtual int MaxScore() const = 0;
    virtual std::string Title() const = 0;
    virtual std::string Version() const = 0;
    virtual std::string Copyright() const = 0;
    // Topic word to help text; the key "" holds the general help.
    virtual const OrderedMap<std::string, std::string>& HelpTopics() const = 0;
    virtual std::string StartroomName() const = 0;
    virtual void Initialize(GameState& state) = 0;
    virtual std::string Introduction() = 0;
    virtual std::string Epilogue() = 0;
};

}  // namespace FablewrightEngine
