// A door: a pass-through room that is also an object in the rooms it joins. It opens, closes,
// locks and unlocks with its key, and lets the player through only while it is open.
#pragma once

#include <concepts>
#include <optional>
#include <string>

#include "FablewrightEngine/GameEntities/TravelThroughRoom.h"

namespace FablewrightEngine {

class Door : public TravelThroughRoom {
public:
    FW_CLASS(Door)

    // Flags Fixed, Closable and Silent: it cannot be taken and is not listed with the room's
    // things. Open and unlocked until its class says otherwise.
    explicit Door(std::string internalId);
    ~Door() override;

    // The internal id of the item that locks and unlocks the door; none by default.
    std::optional<std::string> MyKey;

    // Set-up, for a door class's constructor.
    void IsLockable();
    void IsClosed();
    void IsLocked();
    // The key is named by its class, whose name is that key's internal id.
    template <class T>
    requires DeclaresClassId<T> && std::derived_from<T, Item>
    void SetMyKey() { MyKey = std::string(T::ClassName); }

    bool UnlockWith(Item& key);

    void Describe(bool byVerb) override;
    bool OnOpen() override;
    bool OnClose() override;
    bool OnPush() override;
    bool OnPull() override;
    bool OnLockWith(Item& withObject) override;
    bool OnUnlockWith(Item& withObject) override;
    bool OnUseWith(Item& indirectObject) override;
    // The enter command: the player walks into the door from the room he stands in.
    bool OnEnter() override;
    using TravelThroughRoom::OnEnter;
    // Refused, with the door's text, while it is closed or locked.
    bool CanEnter() override;

private:
    bool IsMyKey(const Item& item) const;
};

}  // namespace FablewrightEngine
