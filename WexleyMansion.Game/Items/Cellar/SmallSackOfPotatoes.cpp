// The full sack stays shut: opening it would only lose potatoes.
#include "WexleyMansion.Game/Items/Cellar/SmallSackOfPotatoes.h"

namespace WexleyMansion::Game {

SmallSackOfPotatoes::SmallSackOfPotatoes() : Item(ClassName)
{
    ShortDescription = "small sack full of potatoes";
    LongDescription = "It is a small sack that is full of potatoes.";
}

bool SmallSackOfPotatoes::OnOpen()
{
    Say("No need to open it, you would just loose some potatoes.");
    return true;
}

bool SmallSackOfPotatoes::OnClose()
{
    Say("The bag is already closed.");
    return true;
}

}  // namespace WexleyMansion::Game
