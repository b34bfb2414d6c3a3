// Message texts that several classes of the engine and the game share.
#pragma once

#include <string>

namespace FablewrightEngine {

struct GameMessages {
    inline static const std::string YouCannotGoThatWay = "You cannot go that way!";
};

}  // namespace FablewrightEngine
