// Joining the names of several things into one English list: "a, b and c".
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace FablewrightEngine {

// The pieces joined by ", ", the last two by " <lastJoiner> " instead ("a, b and c",
// "a or b"); one piece stands alone and no pieces give "". Each piece is taken as it is, so
// the caller adds any article.
std::string JoinEnglishList(std::span<const std::string> pieces,
                            std::string_view lastJoiner = "and");

}  // namespace FablewrightEngine
