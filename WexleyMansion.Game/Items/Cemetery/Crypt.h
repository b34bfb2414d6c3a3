// A funerary recess in the mausoleum wall, closed by a marble plaque that can be read.
#pragma once

#include <string>

#include "FablewrightEngine/GameEntities/ReadableProp.h"

namespace WexleyMansion::Game {

class Crypt : public FablewrightEngine::ReadableProp {
public:
    FW_CLASS(Crypt)

    explicit Crypt(std::string internalId);

    bool OnOpen() override;
    bool OnForce() override;
    bool OnForceWith(Item& indirectObject) override;

protected:
    // The refusal of every attempt on a crypt with nothing to gain.
    void RefuseGraveRobbing();
};

}  // namespace WexleyMansion::Game
