// The item that holds other items: boxes, surfaces, hiding places, and the base of rooms and
// actors. It decides what of its contents can be seen, taken out and listed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "FablewrightEngine/GameEntities/Item.h"

namespace FablewrightEngine {

class Container : public Item {
public:
    FW_CLASS(Container)

    // A receptacle that is not listed in its room.
    explicit Container(std::string internalId);
    ~Container() override;

    // The held objects in the order they were added; absent until the first AddContent.
    std::optional<std::vector<Item*>> Contents;

    void SaveItem(GameObjectData& saveData) override;
    void RestoreItem(FablewrightEngine::GameState& game, const GameObjectData& data) override;
    void Describe(bool byVerb) override;
    bool OnLookUnder() override;
    bool OnLookBehind() override;
    bool OnSearchUnder() override;
    bool OnSearchBehind() override;
    bool OnOpen() override;
    bool OnClose() override;

    // Appends the item unless it is already held, takes it out of its previous container when
    // asked to, and makes this its container. Every move of an object goes through here.
    virtual void AddContent(Item& item, bool removeFromPreviousLocation = true);
    virtual bool CanRemoveContent(Item& item);
    virtual void RefuseRemoveContent(Item& item);
    virtual bool CanSeeContent(Item& item);
    virtual bool CanReachContent(Item& item);
    // Takes the item out of the contents and out of play, also when this did not hold it.
    virtual void RemoveContent(Item& item);

    // Whether at least one held object can be seen.
    bool CanSeeContent();
    bool Contains(const Item& item) const;
    // Whether the item lies inside, directly or inside what is held, at any depth.
    bool Holds(const Item& item) const;
    // One sentence listing what the container holds.
    void DescribeContents();

protected:
    // "a X, a Y and a Z" for the held objects a listing names (no actors, nothing Silent), each
    // by its ShortDescription; "" when there is none.
    std::string ListContents() const;
};

}  // namespace FablewrightEngine
