// Clothing: the player puts it on and takes it off; whether it is worn is the player's worn list.
#pragma once

#include <string>

#include "FablewrightEngine/GameEntities/Item.h"

namespace FablewrightEngine {

class Wearable : public Item {
public:
    FW_CLASS(Wearable)

    explicit Wearable(std::string internalId);

    bool OnTakeOff() override;
    bool OnWear() override;

    // Called after the object was put on, and after it was taken off (also when it is taken
    // off because it leaves the player's hands).
    virtual void AfterBeingWorn();
    virtual void AfterTakenOff();

    // Puts the object on the player, wherever it lies, unless its holder will not let it go.
    void Wear();
    void TakeOff();
};

}  // namespace FablewrightEngine
