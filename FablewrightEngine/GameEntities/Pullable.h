// Something that is pulled and pushed back into place, such as a lever or a sconce.
#pragma once

#include <string>

#include "FablewrightEngine/GameEntities/Item.h"

namespace FablewrightEngine {

class Pullable : public Item {
public:
    FW_CLASS(Pullable)

    // Fixed, not listed, and not pulled.
    explicit Pullable(std::string internalId);

    bool OnPush() override;
    bool OnPull() override;
    bool OnUse() override;

    // Called after a pull or a push changed the state, not when it was already so.
    virtual void AfterPulled();
    virtual void AfterPushed();
};

}  // namespace FablewrightEngine
