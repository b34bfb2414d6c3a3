// The authoring operations that give a container its kind (surface, box, hiding place), its
// listing and its lock state.
#pragma once

#include <concepts>

#include "FablewrightEngine/FluentGameDSL/DSL.h"
#include "FablewrightEngine/GameEntities/Container.h"
#include "FablewrightEngine/GameEntities/ItemFlags.h"
#include "FablewrightEngine/GameEntities/ItemState.h"

namespace FablewrightEngine {

class ContainerDSL {
public:
    ContainerDSL() = delete;

    // Things go onto it; its other flags stay.
    template <class T>
    requires std::derived_from<T, Container>
    static T* ActAsSurface(T* container)
    {
        ItemFlags& flags = DSL::Given(container, "ActAsSurface")->Flags;
        flags &= ~(ItemFlags::InContainer | ItemFlags::UnderContainer | ItemFlags::BehindContainer);
        flags |= ItemFlags::OnContainer | ItemFlags::Silent | ItemFlags::Fixed;
        return container;
    }
    // A fixed box that opens and closes; earlier flags are dropped.
    template <class T>
    requires std::derived_from<T, Container>
    static T* ActAsBox(T* container)
    {
        DSL::Given(container, "ActAsBox")->Flags = ItemFlags::InContainer | ItemFlags::Silent |
                                                   ItemFlags::AnnounceOpenClosed |
                                                   ItemFlags::Closable | ItemFlags::Fixed;
        return container;
    }
    // Names the container in its room's list of things.
    template <class T>
    requires std::derived_from<T, Container>
    static T* ListInRoom(T* container)
    {
        DSL::Given(container, "ListInRoom")->Flags &= ~ItemFlags::Silent;
        return container;
    }
    // Things lie hidden under it; earlier flags are dropped.
    template <class T>
    requires std::derived_from<T, Container>
    static T* ActAsUnderHider(T* container)
    {
        DSL::Given(container, "ActAsUnderHider")->Flags = ItemFlags::UnderContainer |
                                                          ItemFlags::SilentContainer |
                                                          ItemFlags::Silent | ItemFlags::Fixed;
        return container;
    }
    template <class T>
    requires std::derived_from<T, Container>
    static T* IsClosable(T* container)
    {
        DSL::Given(container, "IsClosable")->Flags |= ItemFlags::Closable;
        return container;
    }
    template <class T>
    requires std::derived_from<T, Container>
    static T* IsLockable(T* container)
    {
        DSL::Given(container, "IsLockable")->Flags |= ItemFlags::Lockable;
        return container;
    }
    template <class T>
    requires std::derived_from<T, Container>
    static T* IsClosed(T* container)
    {
        DSL::Given(container, "IsClosed")->State |= ItemState::Closed;
        return container;
    }
    template <class T>
    requires std::derived_from<T, Container>
    static T* IsLocked(T* container)
    {
        DSL::Given(container, "IsLocked")->State |= ItemState::Locked;
        return container;
    }
};

}  // namespace FablewrightEngine
