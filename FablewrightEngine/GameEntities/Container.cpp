// The behaviour of containers (provisional bodies).
#include "FablewrightEngine/GameEntities/Container.h"

#include <algorithm>
#include <utility>

namespace FablewrightEngine {

Container::Container(std::string internalId) : Item(std::move(internalId))
{
    Flags = ItemFlags::InContainer | ItemFlags::Silent;
}

Container::~Container() = default;

void Container::SaveItem(GameObjectData& saveData) { Item::SaveItem(saveData); }
void Container::RestoreItem(FablewrightEngine::GameState& game, const GameObjectData& data)
{
    Item::RestoreItem(game, data);
}
void Container::Describe(bool byVerb) { Item::Describe(byVerb); }
bool Container::OnLookUnder() { return Item::OnLookUnder(); }
bool Container::OnLookBehind() { return Item::OnLookBehind(); }
bool Container::OnSearchUnder() { return OnLookUnder(); }
bool Container::OnSearchBehind() { return OnLookBehind(); }
bool Container::OnOpen() { return Item::OnOpen(); }
bool Container::OnClose() { return Item::OnClose(); }

void Container::AddContent(Item& item, bool removeFromPreviousLocation)
{
    if (!Contents) Contents.emplace();
    if (!Contains(item)) Contents->push_back(&item);
    if (removeFromPreviousLocation && item.Container != nullptr && item.Container != this)
        item.Container->RemoveContent(item);
    item.Container = this;
}

bool Container::CanRemoveContent(Item& item) { return Contains(item); }
void Container::RefuseRemoveContent(Item& /*item*/) {}
bool Container::CanSeeContent(Item& item) { return Contains(item); }
bool Container::CanReachContent(Item& item) { return CanRemoveContent(item); }

void Container::RemoveContent(Item& item)
{
    if (Contents) std::erase(*Contents, &item);
    item.Container = nullptr;
}

bool Container::CanSeeContent()
{
    if (!Contents) return false;
    return std::ranges::any_of(*Contents, [this](Item* item) { return CanSeeContent(*item); });
}

bool Container::Contains(const Item& item) const
{
    return Contents && std::ranges::find(*Contents, &item) != Contents->end();
}

void Container::DescribeContents() {}

}  // namespace FablewrightEngine
