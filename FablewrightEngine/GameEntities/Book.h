// A readable object that can be carried around and is listed where it lies.
#pragma once

#include <string>

#include "FablewrightEngine/GameEntities/ReadableProp.h"

namespace FablewrightEngine {

class Book : public ReadableProp {
public:
    FW_CLASS(Book)

    // Neither fixed nor silent, unlike the scenery it reads like.
    explicit Book(std::string internalId);
};

}  // namespace FablewrightEngine
