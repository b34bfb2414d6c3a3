// Rooms indoors with a window.
#include "FablewrightEngine/GameEntities/InsideRoomWithWindow.h"

#include <utility>

namespace FablewrightEngine {

InsideRoomWithWindow::InsideRoomWithWindow(std::string internalId)
    : InsideRoom(std::move(internalId))
{
}

InsideRoomWithWindow::~InsideRoomWithWindow() = default;

}  // namespace FablewrightEngine
