// Tests of the mansion's world as a whole: its rooms, and the ids saved games rely on, which
// every build of the world must repeat in the same order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FablewrightEngine/GameEntities/Room.h"
#include "FablewrightEngine/GameState.h"
#include "WexleyMansion.Game/Items/SecondFloor/SecretPassage.h"
#include "tests/WexleyMansion.Game/MansionHarness.h"

namespace WexleyMansion::Game {
namespace {

namespace FW = FablewrightEngine;

std::vector<std::string> IdsInOrder(const FW::GameState& state)
{
    std::vector<std::string> ids;
    for (const auto& entry : state.AllGameObjects()) ids.push_back(entry.first);
    return ids;
}

TEST(WholeWorldTest, RegistersTheRoomClassesAndTheSecretPassage)
{
    Testing::MansionHarness mansion;
    const std::vector<FW::Room*>& rooms = mansion.State().Rooms();
    EXPECT_EQ(rooms.size(), 38u);
    int passages = 0;
    for (const FW::Room* room : rooms)
        passages += dynamic_cast<const SecretPassage*>(room) != nullptr;
    EXPECT_EQ(passages, 1);
}

TEST(WholeWorldTest, EveryBuildGivesTheSameIdsInTheSameOrder)
{
    std::vector<std::string> first;
    {
        Testing::MansionHarness mansion;
        first = IdsInOrder(mansion.State());
    }
    Testing::MansionHarness mansion;
    EXPECT_EQ(IdsInOrder(mansion.State()), first);

    // A restart builds the world anew into an empty state.
    mansion.Type("restart");
    mansion.Type("yes");
    EXPECT_EQ(IdsInOrder(mansion.State()), first);
}

}  // namespace
}  // namespace WexleyMansion::Game
