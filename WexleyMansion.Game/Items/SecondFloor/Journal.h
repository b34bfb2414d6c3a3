// The lord's journal in the tower: its writing shows only while the hair dryer has warmed it.
#pragma once

#include <string>

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Book.h"

namespace WexleyMansion::Game {

class Journal final : public FablewrightEngine::Book {
public:
    FW_CLASS(Journal)
    static constexpr WordsAttribute Words{"journal"};

    Journal();

    bool OnRead() override;
    void OnEvent(const std::string& name) override;

    // Hot air on the pages; a journal that is already warm stays on its first cool-down.
    void Warmed();
};

}  // namespace WexleyMansion::Game
