// The files compiled into the game, such as the actors' dialog scripts, looked up by name.
#pragma once

#include <optional>
#include <string_view>

namespace WexleyMansion::Game {

// The bytes of the resource with that name, or none when there is no such resource.
std::optional<std::string_view> FindResource(std::string_view name);

}  // namespace WexleyMansion::Game
