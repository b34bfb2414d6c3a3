// What the dog does: chewing the shovel, growling over it, and trading it for meat.
#include "WexleyMansion.Game/Actors/Dog.h"

#include <string>

#include "FablewrightEngine/GameEntities/ClassId.h"
#include "FablewrightEngine/GameState.h"
#include "WexleyMansion.Game/Items/Cellar/MeatPiece.h"
#include "WexleyMansion.Game/Items/Cellar/MeatSlab.h"
#include "WexleyMansion.Game/Items/Garden/Shovel.h"

namespace WexleyMansion::Game {

namespace {

using FablewrightEngine::Item;

// Item flag and trigger: the chewing remark was made recently.
const std::string ShovelChewingFlag = "ShovelChewing";
constexpr int32_t ChewingRemarkEveryTurns = 5;

}  // namespace

Dog::Dog() : Actor(ClassName)
{
    ShortDescription = "dog";
    LongDescription = "A dangerous looking dog.";
}

void Dog::OnEvent(const std::string& name)
{
    if (name == ShovelChewingFlag) UnsetItemFlag(ShovelChewingFlag);
}

void Dog::RefuseRemoveContent(Item& item)
{
    Say("The dog growls angrily as you get closer - it will not let go of " + item.TheDesc() +
        " that easily!");
}

bool Dog::CanAccept(Item& item) { return FablewrightEngine::IsExactly<MeatPiece>(&item); }

void Dog::Accept(Item& item)
{
    Say("The dog wiggles his tail, drops the shovel to the ground and gladly accepts the meat. It "
        "eats it in one go.");
    if (item.Container != nullptr) item.Container->RemoveContent(item);
    // Adding it to the room takes it from the dog.
    if (Location != nullptr) Location->AddContent(*GameState().Find<Shovel>(), true);
    GameState().AddScore(2);
    AddContent(item, true);
}

void Dog::OnIdle()
{
    auto* shovel = GameState().Find<Shovel>();
    if (!Has(*shovel) || HasItemFlag(ShovelChewingFlag)) return;
    Say("The dog has in his mouth " + shovel->ADesc() + ", and chews on it happily.");
    SetItemFlag(ShovelChewingFlag);
    SetTrigger(ShovelChewingFlag, ChewingRemarkEveryTurns);
}

}  // namespace WexleyMansion::Game
