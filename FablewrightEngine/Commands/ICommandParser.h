// The interface of the parser that turns typed lines into commands and object answers.
#pragma once

#include <optional>
#include <string_view>

#include "FablewrightEngine/Commands/ParsedCommand.h"
#include "FablewrightEngine/Commands/ParsedObjectReference.h"

namespace FablewrightEngine {

class GameContext;

class ICommandParser {
public:
    virtual ~ICommandParser() = default;

    // Registers the built-in vocabulary and grammar and the game's help topics; once per run.
    virtual void Initialize(GameContext& context) = 0;
    // None when the line is not understood.
    virtual std::optional<ParsedCommand> Parse(GameContext& context, std::string_view input) = 0;
    // The answer to which object was meant, or none when the line is no such answer.
    virtual std::optional<ParsedObjectReference> ParseObject(GameContext& context,
                                                             std::string_view input) = 0;
};

}  // namespace FablewrightEngine
