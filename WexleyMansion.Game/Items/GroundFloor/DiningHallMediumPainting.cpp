// What the medium painting in the dining hall shows.
#include "WexleyMansion.Game/Items/GroundFloor/DiningHallMediumPainting.h"

namespace WexleyMansion::Game {

// Only the two texts are set here; the painting has no state and no handlers of its own.
DiningHallMediumPainting::DiningHallMediumPainting() : Prop(ClassName)
{
    ShortDescription = "medium painting";
    // The blank line splits the description into two paragraphs: the scene first, then the detail
    // found on a closer look.
    LongDescription =
        "The painting shows the mansion in an early period: its trees have just been planted, and "
        "a family of four, two adults, a boy and a girl, play with a red ball in the garden."
        "\n\n"
        "Looking closer, you notice a tiny black humanoid figure with wings. It stands behind a "
        "chimney on the roof and watches the family.";
}

}  // namespace WexleyMansion::Game
