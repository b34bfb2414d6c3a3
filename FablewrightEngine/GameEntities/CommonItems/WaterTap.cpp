// Water taps. Filling happens in the objects that are filled, which know a tap by its class.
#include "FablewrightEngine/GameEntities/CommonItems/WaterTap.h"

#include <utility>

namespace FablewrightEngine {

namespace {
// Continues a paragraph on the next source line; the screen reflows it.
const std::string ContinuedLine = "\n\t\t\t\t\t";
}  // namespace

WaterTap::WaterTap(std::string internalId) : Prop(std::move(internalId)) {}

bool WaterTap::OnOpen()
{
    const std::string the = TheDesc();
    Say("No need to open " + the + ", just {yellow}fill something from " + the + "{} or" +
        ContinuedLine + "{yellow}use something with " + the + ".{}");
    return Item::OnOpen();
}

bool WaterTap::OnClose()
{
    const std::string the = TheDesc();
    Say("No need to close " + the + ", after you {yellow}fill{} things from " + the +
        " I'll make sure" + ContinuedLine + "it is closed, don't worry!");
    return Item::OnClose();
}

}  // namespace FablewrightEngine
