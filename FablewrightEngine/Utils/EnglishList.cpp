// Joining the names of several things into one English list.
#include "FablewrightEngine/Utils/EnglishList.h"

#include <cstddef>

namespace FablewrightEngine {

std::string JoinEnglishList(std::span<const std::string> pieces, std::string_view lastJoiner)
{
    std::string list;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i + 1 == pieces.size() && i > 0) {
            list += " ";
            list += lastJoiner;
            list += " ";
        } else if (i > 0) {
            list += ", ";
        }
        list += pieces[i];
    }
    return list;
}

}  // namespace FablewrightEngine
